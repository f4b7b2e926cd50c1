/*
 * Builds the menu's dialogs, the spotlight and the garage's photo screen as node trees, then hands
 * their parts to the controllers that run them. A builder lays out widgets, stores references to
 * them in the controller's fields and binds the buttons to its methods. The containers start
 * inactive; each controller sits on the canvas node outside its container, so hiding the container
 * leaves the controller itself active. The three dialogs share one canvas and the spotlight has
 * its own with a higher sort order, while the photo screen goes on the menu's canvas.
 */
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/exit/exit_controller.h"
#include "menus/exit/play_center_controller.h"
#include "menus/navigation/highlight_controller.h"
#include "menus/profile/profile_editor_controller.h"
#include "menus/share/share_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

// Canvases stack by these numbers, not by build order: the spotlight is built first but belongs
// over the dialogs, and both belong over the menu canvas at 100.
constexpr int overlaySortOrder = 420, spotlightSortOrder = 440;
// Rows are made up front, so exitAppsUI gets exactly this many entries.
constexpr int exitRows = 3;

/// A modal panel over a backdrop; hidden until it is opened.
kit::Dialog modal(Node& canvas, std::string name, const char* title, float width) {
    // The holder spans the canvas and carries both backdrop and panel, so one switch hides the two
    // together. Callers reach it as the panel's parent, so the panel has to stay its direct child.
    auto& holder = ui::addRect(canvas, name);
    holder.stretch();
    kit::backdrop(holder.node());
    auto box = kit::dialog(holder.node(), "panel", "", width);
    // The title is a localization term, not display text, which is why the dialog above gets an
    // empty string.
    box.title.term(title);
    holder.node().setActive(false);
    return box;
}

void closeButton(kit::Dialog& box, ui::Binding binding) {
    auto& close = kit::iconButton(box.panel.node(), "close", kit::icons::close, std::move(binding));
    // Keeps the panel's layout from arranging the button among its other children, which would
    // undo the corner placement below.
    close.rect().ignoresLayout = true;
    // Measured from the top right corner, so both offsets are negative to bring the button inside
    // the panel.
    close.rect().place(ui::anchor::topRight, {-grid::gap, -grid::gap}, close.rect().size());
}

// Puts the background image and the input field on one node, so a caller can resize or move the
// whole control through the returned field's rect, as the photo caption does.
ui::InputField& textField(Node& parent, std::string name, const char* prompt) {
    auto& face =
        ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, palette::ink.withAlpha(0.8f));
    face.skew = kit::buttonLean;
    face.rect().size({60 * grid::unit, 6 * grid::unit});
    auto& field = face.node().add<ui::InputField>();
    // Rich text is off so that markup typed by the player shows as plain characters.
    auto& text = ui::add<ui::Text>(
        face.node(), "text", "",
        ui::TextStyle{.size = 26, .minSize = 12, .alignment = ui::anchor::left, .richText = false},
        palette::paper);
    text.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    auto& hint =
        ui::add<ui::Text>(face.node(), "placeholder", "",
                          ui::TextStyle{.size = 26, .alignment = ui::anchor::left}, palette::muted);
    hint.term(prompt);
    hint.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    // The field gets the text component to write into, but the hint's node, so that the hint can
    // be switched as a whole.
    field.label = text;
    field.placeholder = hint.node();
    return field;
}

// Builds the closed face, the drop-down list and one row for it, then returns the select box
// through the out parameter, which is set only at the very end.
void countryBox(Node& parent, menus::CountrySelectBox*& made) {
    auto& face = ui::add<ui::Image>(parent, "country", ui::Sprite{"kit/button_steel"});
    face.skew = kit::buttonLean;
    face.rect().size({60 * grid::unit, 6 * grid::unit});
    auto& box = face.node().add<menus::CountrySelectBox>();
    auto& flag = ui::add<ui::Image>(face.node(), "flag");
    flag.type = ui::ImageType::Simple;
    flag.preserveAspect = true;
    flag.rect().place(ui::anchor::left, {grid::gap, 0}, {6 * grid::unit, 4 * grid::unit});
    flag.node().setActive(false);  // until a country is chosen
    auto& label = ui::add<ui::Text>(
        face.node(), "label", "",
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 24, .minSize = 12, .alignment = ui::anchor::left},
        palette::paper);
    label.rect().stretch({.left = 10 * grid::unit, .right = grid::gap});
    label.term("country");
    // Made before the list, so the list lies over it and a tap on a row isn't taken by this
    // closing button.
    auto& catcher =
        ui::add<ui::Image>(face.node(), "bg", ui::Sprite{}, palette::ink.withAlpha(0.35f));
    catcher.rect().stretch();
    catcher.node().add<ui::Button>(BIND(box, close));
    auto& list =
        ui::add<ui::Image>(face.node(), "list", ui::Sprite{}, palette::ink.withAlpha(0.97f));
    // Anchored along the bottom edge of the face at full width; with its pivot at the top, any
    // height it is given extends downward.
    list.rect().stretch({0, 0}, {1, 0});
    list.rect().pivot(ui::anchor::top);
    list.node().add<ui::Mask>();
    auto& view = list.node().add<ui::ScrollView>();
    auto& contents = ui::add<ui::ColumnLayout>(list.node(), "contents", 0);
    // Pinned to the top of the list and fitted to its rows, so the contents grow downward while
    // the mask clips what doesn't fit.
    contents.rect().stretch({0, 1}, {1, 1});
    contents.rect().pivot(ui::anchor::top);
    contents.fitHeight = true;
    contents.stretchChildren = true;
    contents.alignment = ui::anchor::top;
    view.content = contents.rect();
    // The one row built here, handed over below as listItem. Its tiny alpha leaves it practically
    // invisible, so the list's dark ground shows through.
    auto& item =
        ui::add<ui::Image>(contents.node(), "item", ui::Sprite{}, palette::steel.withAlpha(0.001f));
    item.rect().size({60 * grid::unit, 5 * grid::unit});
    item.node().add<menus::CountrySelectBoxOption>();
    auto& itemFlag = ui::add<ui::Image>(item.node(), "flag");
    itemFlag.type = ui::ImageType::Simple;
    itemFlag.preserveAspect = true;
    itemFlag.rect().place(ui::anchor::left, {grid::gap, 0}, {5 * grid::unit, 3.5f * grid::unit});
    auto& itemText = ui::add<ui::Text>(
        item.node(), "label", "",
        ui::TextStyle{.size = 22, .minSize = 12, .alignment = ui::anchor::left}, palette::paper);
    itemText.rect().stretch({.left = 9 * grid::unit, .right = grid::gap});
    box.label = label;
    box.flag = flag;
    box.bg = catcher.node();
    box.list = list.node();
    box.listContents = contents.node();
    box.listItem = item.node();
    // The box belongs to the face node; the caller only borrows this pointer.
    made = &box;
}

void buildProfileEditor(Node& canvas) {
    auto& editor = canvas.add<menus::ProfileEditorController>();
    auto box = modal(canvas, "profile", "profile", 80 * grid::unit);
    // The container is the modal's holder rather than the panel, so the backdrop comes and goes
    // with the dialog.
    editor.container = *box.panel.node().parent();
    kit::paragraph(box.body, "comment", "").term("profileeditcomment");
    auto& name = textField(box.body, "name", "yourname");
    // Taken from the menus code, so the field and the controller's side share one limit.
    name.characterLimit = menus::longestName;
    name.onValueChanged.add(BIND(editor, nameChanged));
    editor.nameInput = name;
    menus::CountrySelectBox* country = nullptr;
    countryBox(box.body, country);
    country->eventListener.add(BIND(editor, countryChanged));
    editor.countrySelectBox = *country;
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::close, "", BIND(editor, buttonCancelClicked))
        .label.term("cancel");
    kit::mainButton(buttons.node(), kit::icons::check, "", BIND(editor, buttonOkClicked))
        .label.term("ok");
}

void buildPlayCenter(Node& canvas) {
    auto& panel = canvas.add<menus::PlayCenterController>();
    auto box = modal(canvas, "playCenter", "gameservices", 96 * grid::unit);
    panel.container = *box.panel.node().parent();
    auto login = kit::mainButton(box.body, glyph::rider, "", BIND(panel, buttonLoginClicked));
    // The node switches the whole button, while the label reference below lets its text change
    // separately.
    panel.loginButtonGO = login.face.node();
    panel.loginLabel = login.label;
    auto& signedIn = kit::label(box.body, "signedIn", "", 24, palette::amber);
    // The same label is wired twice, as a node and as text, so hiding signoutIconGO also hides
    // what logedLabel shows.
    panel.signoutIconGO = signedIn.node();
    panel.logedLabel = signedIn;
    auto& buttons = kit::buttonRow(box.body);
    auto board =
        kit::button(buttons.node(), glyph::leaderboard, "", BIND(panel, buttonHighScoresClicked));
    board.label.term("leaderboard");
    panel.leaderbordButton = board.button;
    auto trophies =
        kit::button(buttons.node(), glyph::trophy, "", BIND(panel, buttonAchievementsClicked));
    trophies.label.term("achievements");
    panel.achievementButton = trophies.button;
    auto quests = kit::button(buttons.node(), glyph::quests, "", BIND(panel, buttonQuestsClicked));
    quests.label.term("quests");
    panel.missionButton = quests.button;
    // The other two dialogs have a cancel button in their row; this one closes from the corner
    // instead.
    closeButton(box, BIND(panel, buttonCloseClicked));
}

void buildExitDialog(Node& canvas) {
    auto& dialog = canvas.add<menus::ExitController>();
    auto box = modal(canvas, "exit", "exitgame", 84 * grid::unit);
    dialog.container = *box.panel.node().parent();
    kit::paragraph(box.body, "question", "").term("areyousuretoquit");
    auto& apps = kit::column(box.body, "apps", grid::unit);
    dialog.exitAppsContainer = apps.node();
    // Makes app1 to app3, and entries land in exitAppsUI in the same order as the rows stand on
    // screen.
    for (int i = 0; i < exitRows; ++i) {
        auto& row = ui::add<ui::Image>(apps.node(), fmt::format("app{}", i + 1), ui::Sprite{},
                                       palette::ink.withAlpha(0.5f));
        row.skew = kit::buttonLean;
        row.rect().size({70 * grid::unit, 7 * grid::unit});
        // No handler is bound here; the button goes to the controller along with its row, name and
        // icon.
        auto& button = row.node().add<ui::Button>();
        auto& icon = ui::add<ui::RawImage>(row.node(), "icon");
        icon.rect().place(ui::anchor::left, {grid::unit, 0}, {6 * grid::unit, 6 * grid::unit});
        auto& name = ui::add<ui::Text>(
            row.node(), "name", "",
            ui::TextStyle{
                .size = 24, .minSize = 12, .alignment = ui::anchor::left, .richText = false},
            palette::paper);
        name.rect().stretch({.left = 9 * grid::unit, .right = grid::gap});
        dialog.exitAppsUI.push_back({row.node(), button, name, icon});
        row.node().setActive(false);
    }
    // A row shows only when both it and this column are active, so rows left unfilled stay out of
    // sight.
    apps.node().setActive(false);
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::close, "", BIND(dialog, buttonCancelClicked))
        .label.term("cancel");
    kit::mainButton(buttons.node(), glyph::exit, "", BIND(dialog, buttonExitClicked))
        .label.term("exit");
}

void buildPhotoScreen(Node& canvas) {
    // The controller is fetched, not added, so a ShareController must be on the canvas before this
    // runs.
    auto& share = *canvas.get<menus::ShareController>();
    auto& screen = ui::addRect(canvas, "photo");
    screen.stretch();
    share.containerGO = screen.node();
    auto& caption = textField(screen.node(), "caption", "addtext");
    caption.characterLimit = 40;
    // Replaces the 60 by 6 units that textField sets.
    caption.rect().place(ui::anchor::top, {0, -4 * grid::unit}, {70 * grid::unit, 7 * grid::unit});
    share.text = caption;
    auto& buttons = kit::buttonRow(screen.node());
    buttons.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, {0, grid::buttonHeight});
    // The width given above is zero because the row takes it from its buttons.
    buttons.fitWidth = true;
    kit::button(buttons.node(), kit::icons::back, "", BIND(share, buttonPictureCloseClicked))
        .label.term("back");
    kit::mainButton(buttons.node(), glyph::share, "", BIND(share, buttonPictureShareClicked))
        .label.term("share");
    // The caption and badges aren't in this list; the controller holds them through fields of
    // their own.
    share.hideObjects.push_back(buttons.node());
    auto& badges = kit::row(screen.node(), "badges", grid::gap);
    badges.rect().place(ui::anchor::bottomRight, {-4 * grid::unit, 3 * grid::unit},
                        {0, 6 * grid::unit});
    // With the pivot in the corner, the row widens to the left and keeps its right margin.
    badges.rect().pivot(ui::anchor::bottomRight);
    badges.fitWidth = true;
    auto& title = kit::heading(badges.node(), "name", "VELOCREST", 40);
    title.color(palette::amber);
    // Despite the field names, the two badges are plain texts: the game's name and the download
    // line.
    share.androidBadge = title.node();
    auto& get = kit::label(badges.node(), "get", "", 24, palette::paper);
    get.term("downloadgame");
    share.iosBadge = get.node();
    title.node().setActive(false);
    get.node().setActive(false);
    screen.node().setActive(false);
}

void buildSpotlight(Node& root) {
    auto& canvas = ui::Canvas::create(root, "spotlight", spotlightSortOrder);
    auto& spot = canvas.node().add<menus::HighlightController>();
    auto& container = ui::addRect(canvas.node(), "container");
    container.stretch();
    // The area fills the canvas, so a tap anywhere on it reaches the controller.
    container.node().add<ui::PointerArea>().onClick.add(BIND(spot, click));
    spot.container = container.node();
    auto& hole = ui::add<ui::Image>(container.node(), "hole", ui::Sprite{"menu/spotlight"});
    hole.type = ui::ImageType::Simple;
    spot.hole = hole.rect();
    // The shades get no place or size here, only their rects are passed on. The count must fit the
    // controller's shades array.
    for (int i = 0; i < 4; ++i) {
        auto& shade = ui::add<ui::Image>(container.node(), fmt::format("shade{}", i), ui::Sprite{},
                                         palette::ink.withAlpha(0.78f));
        spot.shades[std::size_t(i)] = shade.rect();
    }
    auto& box = kit::panel(container.node(), "box");
    box.rect().size({50 * grid::unit, 18 * grid::unit});
    spot.box = box.rect();
    spot.boxGO = box.node();
    auto& title = kit::heading(box.node(), "title", "", 34);
    title.rect().place(ui::anchor::top, {0, -grid::gap}, {44 * grid::unit, 5 * grid::unit});
    spot.title = title;
    auto& text =
        ui::add<ui::Text>(box.node(), "description", "",
                          ui::TextStyle{.size = 22, .minSize = 14, .wrap = true}, palette::paper);
    // Of the box's 50 by 18 units this leaves 44 across, matching the title, and 10 less one gap
    // in height, starting below the title.
    text.rect().stretch({.left = 3 * grid::unit,
                         .bottom = grid::gap,
                         .right = 3 * grid::unit,
                         .top = 8 * grid::unit});
    spot.description = text;
    // Pairs each controller field with its corner and glyph; the upper two share one glyph and the
    // lower two another. Pointers to the fields let the loop fill them in.
    const std::pair<Ref<Node>*, std::pair<Vec2, const char*>> arrows[] = {
        {&spot.arrowTLGO, {ui::anchor::topLeft, "\ue5d8"}},
        {&spot.arrowTRGO, {ui::anchor::topRight, "\ue5d8"}},
        {&spot.arrowBLGO, {ui::anchor::bottomLeft, "\ue5db"}},
        {&spot.arrowBRGO, {ui::anchor::bottomRight, "\ue5db"}}};
    for (const auto& [field, look] : arrows) {
        // All four nodes have the same name, so they are told apart by the controller's fields,
        // not by lookup.
        auto& arrow =
            ui::add<ui::Text>(box.node(), "arrow", look.second,
                              ui::TextStyle{.font = ui::Font::Icons, .size = 36}, palette::amber);
        arrow.rect().place(look.first, {0, 0}, {5 * grid::unit, 5 * grid::unit});
        *field = arrow.node();
    }
    // Box and container are switched separately, so activating the container alone shows the
    // shades without the text.
    box.node().setActive(false);
    container.node().setActive(false);
}

}  // namespace

void buildMenuOverlays(Node& root) {
    buildSpotlight(root);
    auto& canvas = ui::Canvas::create(root, "overlays", overlaySortOrder);
    buildProfileEditor(canvas.node());
    buildPlayCenter(canvas.node());
    buildExitDialog(canvas.node());
}

void buildPhotoScreen(MenuParts parts) {
    // Passing a Node picks the file-local overload above, so this doesn't call itself.
    buildPhotoScreen(parts.canvas);
}

}  // namespace scenes
