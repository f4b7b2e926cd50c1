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

/// Places the privacy and more-games widgets when it starts.
class ShowPrivacyWidget : public Component {
    void start() override;
};

/// Places the remove-ads widget, and is kept.
class showZF : public Component {
    void awake() override;
};

}  // namespace services
