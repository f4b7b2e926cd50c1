#include "services/publisher/publisher_views.h"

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
    if (*QvUtils::qvTool) (*QvUtils::qvTool)->jumpPravicy();
}

void ShowPrivacyWidget::start() {
    QvUtils::showPrivacyWidget(QvAdParame{nullptr, 200, 0, -1, 10});
    QvUtils::showMoreGamesWidget(QvAdParame{nullptr, 0, 260, -1, 10});
}

void showZF::awake() {
    Scene::keep(node());
    QvUtils::showRemoveAdWidget(QvAdParame{nullptr, -1, 0, 550, 10});
}

}  // namespace services
