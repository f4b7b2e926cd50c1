/*
 * Answers the buttons of the self-drawn ads and the widgets, and places the widgets in the home
 * screen's row. The placing happens in the components' own `start` and `awake`, each of which then
 * has the row lay itself out again.
 */
#include "services/publisher/publisher_views.h"

#include "engine/platform/native.h"
#include "engine/ui/ui.h"
#include "services/publisher/qv_utils.h"

namespace services {

void NativeAdView::OnBtnClickListener(const std::string& btnName) {
    const std::string line = std::string{kind()} + " btnName >>>" + btnName;
    if (dynamic_cast<NativeIntersititialAd*>(this)) {
        QvUtils::showLog(line);
    } else {
        Log::info("{}", line);
    }
    if (btnName == "BtnClose") {
        destroy(node());
    } else if (btnName == "BtnDownLoad" || btnName == "BtnHideDownLoad") {
        QvUtils::showLog(clickLine());
    }
}

void PrivacyWidget::OnBtnClickListener() {
    // Without a platform tool the press does nothing.
    if (*QvUtils::qvTool) (*QvUtils::qvTool)->jumpPravicy();
}

void MoreGameWidget::OnBtnClickListener() {
    if (*QvUtils::qvTool) (*QvUtils::qvTool)->jumpMoreGame();
}

void RemoveAdWidget::OnBtnClickListener() {
    QvUtils::showLog("点击了去除广告挂件");
    // The result travels as a message to the node "QvUtils", in the form of a purchase result with
    // code 1, so nothing is recorded here.
    engine::Native::send("QvUtils", "payCallBack", R"({"code":1,"msg":"去除广告成功"})");
    QvUtils::hideRemoveAdWidget();
}

namespace {

Node* widgetLayer() {
    return Scene::find(widgetLayerName);
}

/// A layer that lays its widgets out itself does so again, over the places just given.
void arrange(Node* layer) {
    if (auto* layout = layer ? layer->get<ui::Layout>() : nullptr) layout->refresh();
}

}  // namespace

void ShowPrivacyWidget::start() {
    Node* layer = widgetLayer();
    // The distances are left, top, right, bottom: this one sits 200 from the left and 0 from the
    // top. The bottom of 10 has no effect while top is set.
    QvUtils::showPrivacyWidget(QvAdParame{layer, 200, 0, -1, 10});
    QvUtils::showMoreGamesWidget(QvAdParame{layer, 0, 260, -1, 10});
    arrange(layer);
}

void showZF::awake() {
    Ref<Node>& earlier = *kept;
    // `kept` is shared by all copies. The comparison keeps a node from destroying itself should it
    // already be the kept one.
    if (earlier && earlier.get() != &node()) destroy(*earlier);
    Scene::keep(node());
    earlier = node();
    Node* layer = widgetLayer();
    // Left is unset at -1, so the 550 counts from the right edge.
    QvUtils::showRemoveAdWidget(QvAdParame{layer, -1, 0, 550, 10});
    arrange(layer);
}

}  // namespace services
