#pragma once

// The components of the publisher SDK's own views: the ads drawn in the editor and the widgets.

#include <string>

#include "engine/prelude.h"

namespace services {

/// What the buttons of a self-drawn ad do, by the button's name: "BtnClose" removes the view,
/// "BtnDownLoad" and "BtnHideDownLoad" are noted as clicks on the ad.
class NativeAdView : public Component {
public:
    void OnBtnClickListener(const std::string& btnName);

protected:
    virtual const char* kind() const = 0;
    virtual const char* clickLine() const = 0;
};

class NativeBannerAd final : public NativeAdView {
    const char* kind() const override { return "NativeBanner"; }
    const char* clickLine() const override { return "点击了原生Banner广告"; }
};

class NativeIntersititialAd final : public NativeAdView {
    const char* kind() const override { return "NativeIntersititialAd"; }
    const char* clickLine() const override { return "点击了原生插屏广告"; }
};

class NativeIconAd final : public NativeAdView {
    const char* kind() const override { return "NativeIcon"; }
    const char* clickLine() const override { return "点击了原生悬浮ICON广告"; }
};

/// The privacy widget's button: opens the platform's privacy agreement.
class PrivacyWidget : public Component {
public:
    void OnBtnClickListener();
};

/// The more-games widget's button: opens the platform's page of more games.
class MoreGameWidget : public Component {
public:
    void OnBtnClickListener();
};

/// The button of the remove-ads widget that the game draws where no native SDK draws its own: it
/// takes the ads away at once, as the SDK's purchase would, and the widget with them.
class RemoveAdWidget : public Component {
public:
    void OnBtnClickListener();
};

/// The row of the home screen that holds the widgets; they are placed on the whole screen where
/// it is missing.
inline constexpr const char* widgetLayerName = "publisherWidgets";

/// Places the privacy and more-games widgets when it starts.
class ShowPrivacyWidget : public Component {
    void start() override;
};

/// Places the remove-ads widget, and is kept. A later copy, made by the next visit to the menu,
/// takes the place of the one kept before, so that one is kept at most.
class showZF : public Component {
    void awake() override;

    static inline Static<Ref<Node>> kept;
};

}  // namespace services
