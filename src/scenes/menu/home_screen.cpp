#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/main_menu_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/store/store_screens.h"
#include "services/publisher/publisher_views.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

constexpr float columnWidth = 36 * grid::unit;
// The modes' buttons are a little lower than the play and garage buttons, so that nine fit.
constexpr float modeHeight = 6 * grid::unit;

/// The mode buttons stand in a column on the right, the main one first.
Node& modeColumn(Node& home) {
    auto& column = kit::column(home, "modes", grid::unit);
    // Hung from the top, so that the play and garage buttons stay put whatever follows them.
    column.rect().place(ui::anchor::topRight, {-4 * grid::unit, -10 * grid::unit},
                        {columnWidth, 0});
    column.rect().pivot(ui::anchor::topRight);
    return column.node();
}

/// A mode button with the lock that covers it until the player's level opens the mode.
Node& lockedButton(Node& parent, std::string name, const char* icon, const char* caption,
                   ui::Binding binding, menus::MainMenuController& home) {
    auto parts = kit::button(parent, icon, "", std::move(binding));
    parts.label.term(caption);
    Node& button = parts.face.node();
    button.name = std::move(name);
    parts.face.rect().size({columnWidth, modeHeight});
    // The lock darkens the button, whose name still shows, and names the level at its end.
    auto& lock = ui::add<ui::Image>(button, "Lock", ui::Sprite{"kit/button_steel"},
                                    palette::ink.withAlpha(0.6f));
    lock.skew = kit::buttonLean;
    lock.rect().stretch();
    lock.node().add<ui::Button>(BIND(home, buttonLockClicked, lock.node()));
    // The level stands in a tag at the button's outer end, clear of its name.
    auto& tag =
        ui::add<ui::Image>(lock.node(), "tag", ui::Sprite{"kit/button_steel"}, colors::white);
    tag.skew = kit::buttonLean;
    tag.rect().place(ui::anchor::left, {-9 * grid::unit, 0}, {10 * grid::unit, 5 * grid::unit});
    auto& line = ui::add<kit::IconLine>(tag.node(), "line");
    line.rect().stretch();
    auto& padlock =
        ui::add<ui::Text>(line.node(), "icon", kit::icons::lock,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::muted);
    padlock.rect().size({5 * grid::unit, modeHeight});
    auto& level =
        ui::add<ui::Text>(line.node(), "Text", "",
                          ui::TextStyle{.font = ui::Font::Heading, .size = 30}, palette::muted);
    level.rect().size({0, modeHeight});
    line.icon = padlock;
    line.label = level;
    lock.node().setActive(false);
    return button;
}

void addLogo(Node& home, menus::MenuController& menu) {
    auto& logo = ui::addRect(home, "logo");
    logo.place(ui::anchor::topLeft, {-52, -2 * grid::unit}, {60 * grid::unit, 16 * grid::unit});
    logo.pivot(ui::anchor::topLeft);
    auto& group = logo.node().add<ui::CanvasGroup>();
    group.blocksPointer = false;
    auto& emblem = ui::add<ui::Image>(logo.node(), "emblem", ui::Sprite{"logo/emblem"});
    emblem.type = ui::ImageType::Simple;
    emblem.preserveAspect = true;
    emblem.rect().place(ui::anchor::left, {10 * grid::unit, 0}, {14 * grid::unit, 14 * grid::unit});
    auto& name = kit::heading(logo.node(), "name", "VELOCREST", 64);
    name.rect().place(ui::anchor::left, {25 * grid::unit, 1 * grid::unit},
                      {34 * grid::unit, 9 * grid::unit});
    auto& stroke = ui::add<ui::Image>(logo.node(), "stroke", ui::Sprite{}, palette::amber);
    stroke.skew = kit::buttonLean;
    stroke.rect().place(ui::anchor::left, {25 * grid::unit, -5 * grid::unit},
                        {24 * grid::unit, grid::unit});
    menu.logoGO = logo.node();
    menu.logoGroup = group;
    menu.logoRect = logo;
}

void addModes(Node& home, menus::MenuController& menu, menus::MainMenuController& modes) {
    Node& column = modeColumn(home);
    auto play = kit::mainButton(column, kit::icons::play, "", BIND(menu, buttonPlaynowClicked));
    play.label.term("play");
    play.face.node().name = "BtnPlay";
    modes.mainPlay = play.face.node();
    auto garage = kit::button(column, glyph::garage, "", BIND(menu, buttonGarageClicked));
    garage.label.term("garage");
    garage.face.node().name = "BtnGarage";
    menu.garageButtonGO = garage.face.node();
    modes.garageBG = garage.face;
    modes.abGaragaBgOrange = modes.abMapGarageBgOrange = ui::Sprite{"kit/button_amber"};
    modes.abGarageBgGray = modes.abMapGarageBgGray = ui::Sprite{"kit/button_steel"};
    modes.abOrangeInk = palette::inkOnAmber;
    modes.abGrayInk = palette::paper;
    // The gangs lead into the career by map, open from the start.
    auto gangs = kit::button(column, glyph::gangs, "", BIND(menu, OnButtonGangsClicked));
    gangs.label.term("gangs");
    gangs.face.node().name = "BtnRaces";
    gangs.face.rect().size({columnWidth, modeHeight});
    modes.btnRaces = gangs.face.node();
    modes.btnFreeRide = lockedButton(column, "BtnFreeRide", glyph::road, "freeride",
                                     BIND(menu, OnButtonFreeRideClicked), modes);
    modes.btnPolice = lockedButton(column, "BtnPolice", glyph::police, "Police",
                                   BIND(menu, OnButtonPoliceClicked), modes);
    modes.btnMissions = lockedButton(column, "BtnMissions", glyph::quests, "missions",
                                     BIND(menu, OnButtonMissionsClicked), modes);
    modes.btnCustomRace = lockedButton(column, "BtnCustomRace", glyph::flag, "customizablemode",
                                       BIND(menu, OnButtonCustomRaceClicked), modes);
    modes.btnDailyRaces = lockedButton(column, "BtnDailyRaces", glyph::daily, "modedailyracetitle",
                                       BIND(menu, buttonDailyBonusClicked), modes);
    modes.btnOnlineRaces = lockedButton(column, "BtnOnlineRaces", glyph::online, "multiplayer",
                                        BIND(menu, OnButtonOnlineRacesClicked), modes);
}

/// The cases', the rewards' and the store's buttons stand in a column on the left, under the
/// logo and clear of the modes at any width.
/// A tag on the case's button: a case can be opened for a ticket, or for a video.
void addFreeTicketBadge(Node& button, menus::MenuController& menu) {
    auto& tag = ui::add<ui::Image>(button, "freeTicket", ui::Sprite{"kit/button_amber"});
    tag.skew = kit::buttonLean;
    tag.rect().ignoresLayout = true;
    tag.rect().place(ui::anchor::topRight, {grid::unit, 1.5f * grid::unit},
                     {13 * grid::unit, 3.5f * grid::unit});
    auto& line = ui::add<kit::IconLine>(tag.node(), "line");
    line.rect().stretch();
    auto& sign =
        ui::add<ui::Text>(line.node(), "sign", "®",
                          ui::TextStyle{.font = ui::Font::Bold, .size = 20}, palette::inkOnAmber);
    sign.rect().size({4.5f * grid::unit, 3.5f * grid::unit});
    auto& word = ui::add<ui::Text>(
        line.node(), "Text", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 20, .minSize = 12}, palette::inkOnAmber);
    word.term("free");
    word.rect().size({0, 3.5f * grid::unit});
    line.icon = sign;
    line.label = word;
    menu.freeTicketGO = tag.node();
}

/// The starter pack's tile opens its offer, which is what the crate and the countdown on it
/// promise; the pack's video, which pays coins and not the pack, is the round button beside it.
void addStarterPackVideo(menus::MenuController& menu) {
    if (!menu.starterPackIconGO) return;
    Node& tile = *menu.starterPackIconGO;
    auto& video = kit::iconButton(tile, "starterPackVideo", kit::icons::video,
                                  BIND(menu, buttonStarterPackClicked));
    video.rect().ignoresLayout = true;
    video.rect().place(ui::anchor::right, {7 * grid::unit, 0}, video.rect().size());
}

void addOffers(Node& home, menus::MenuController& menu, menus::MainMenuController& modes) {
    auto& row = kit::column(home, "offers", 1.5f * grid::unit);
    row.rect().place(ui::anchor::topLeft, {4 * grid::unit, -22 * grid::unit}, {28 * grid::unit, 0});
    row.rect().pivot(ui::anchor::topLeft);
    auto cases = kit::button(row.node(), glyph::cases, "", BIND(menu, buttonBonusGameClicked));
    cases.label.term("opencase");
    cases.face.node().name = "cases";
    modes.caseOpenIcon = cases.face.node();
    addFreeTicketBadge(cases.face.node(), menu);
    auto calendar =
        kit::button(row.node(), glyph::calendar, "", BIND(menu, buttonDailyLoginRewardsClicked));
    calendar.label.term("dailygift");
    calendar.face.node().name = "calendar";
    menu.dailyLoginRewardButton = calendar.face.node();
    addStoreButtons(row.node(), menu);
    addStarterPackVideo(menu);
}

/// Rating the game, the social page and another game of ours, each while it has an offer.
void addOfferIcons(Node& row, menus::MenuController& menu) {
    menu.rateIconGO =
        kit::iconButton(row, "rate", glyph::rate, BIND(menu, buttonRateUsClicked)).node();
    menu.likeIconGO =
        kit::iconButton(row, "like", glyph::like, BIND(menu, buttonLikeClicked)).node();
    menu.likeIconGO->setActive(false);  // until a like offer stands behind it
    auto& game =
        kit::iconButton(row, "gameOffer", glyph::gameOffer, BIND(menu, buttonGameOfferClicked));
    // The offered game's own icon covers the glyph once it has come.
    auto& picture = ui::add<ui::RawImage>(game.node(), "picture");
    picture.rect().stretch(ui::Edges::all(grid::unit / 2));
    menu.gameOfferIconGO = game.node();
    menu.gameOfferImageGO = picture;
    game.node().setActive(false);
}

/// Each of the publisher's pages has one button on the home: the publisher's own widget while
/// it shows, else the home's small icon in its place.
class PublisherPageIcons : public Component {
public:
    Ref<Node> home, privacy, moreGames;

private:
    void update() override {
        Node* widgets = home ? home->find(services::widgetLayerName) : nullptr;
        const auto hasWidget = [&](const char* name) {
            Node* widget = widgets ? widgets->find(name) : nullptr;
            return widget && widget->activeSelf();
        };
        keep(privacy, !hasWidget("privacyWidget"));
        keep(moreGames, !hasWidget("moreGamesWidget"));
    }

    static void keep(Ref<Node>& icon, bool shown) {
        if (icon && icon->activeSelf() != shown) icon->setActive(shown);
    }
};

void addSmallButtons(Node& home, menus::MenuController& menu) {
    auto& row = kit::row(home, "extras", grid::gap);
    row.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 4 * grid::unit}, {0, 0});
    row.rect().pivot(ui::anchor::bottomLeft);
    row.fitWidth = true;
    auto& services = kit::iconButton(row.node(), "services", glyph::services,
                                     BIND(menu, buttonPlayCenterClicked));
    menu.questsIcon = services.node();
    auto& pages = row.node().add<PublisherPageIcons>();
    pages.home = home;
    pages.privacy =
        kit::iconButton(row.node(), "privacy", glyph::privacy, BIND(menu, PrivacyAgreement)).node();
    pages.moreGames =
        kit::iconButton(row.node(), "moreGames", glyph::games, BIND(menu, openGames)).node();
    addOfferIcons(row.node(), menu);
    auto earn =
        kit::button(row.node(), kit::icons::video, "", BIND(menu, buttonWatchAndEarnClicked));
    earn.face.node().name = "watchAndEarn";
    earn.face.rect().size({24 * grid::unit, 6 * grid::unit});
    menu.watchAndEarnGO = earn.face.node();
    menu.watchAndEarnReward = earn.label;
}

}  // namespace

Node& buildHomeScreen(MenuParts parts) {
    auto& frame = ui::addRect(parts.canvas, "container");
    frame.stretch();
    // Darker towards the buttons, so that they read over any road.
    auto& shade = ui::add<ui::Image>(frame.node(), "shade", ui::Sprite{}, colors::white);
    shade.gradient =
        ui::Image::Gradient{palette::ink.withAlpha(0), palette::ink.withAlpha(0.6f), true};
    shade.rect().stretch({0.45f, 0}, {1, 1});
    parts.menu.containerGO = frame.node();

    auto& home = ui::addRect(parts.canvas, "home");
    home.stretch({.top = 10 * grid::unit});
    auto& modes = home.node().add<menus::MainMenuController>();
    addLogo(home.node(), parts.menu);
    addModes(home.node(), parts.menu, modes);
    addOffers(home.node(), parts.menu, modes);
    addSmallButtons(home.node(), parts.menu);

    auto& back = kit::iconButton(parts.canvas, "back", kit::icons::back,
                                 BIND(parts.menu, buttonBackClicked));
    back.rect().place(ui::anchor::topLeft, {3 * grid::unit, -12 * grid::unit}, back.rect().size());
    parts.menu.backButtonGO = back.node();
    back.node().setActive(false);
    return home.node();
}

}  // namespace scenes
