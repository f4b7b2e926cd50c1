/*
 * Decides by location whether a banner or an interstitial may show, and runs the timers that
 * refresh ads. readAdConfigs fills a map from the server's list, and the two permission checks
 * look a location up there through configFor. The refresh timers take their periods from the same
 * configuration. Each kind keeps one timer id, with -1 for none, and starting a timer first stops
 * the one before it.
 */
#include "services/publisher/ad_agent.h"

#include <fmt/format.h>

#include "app/utilities.h"
#include "services/publisher/qv_timer.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

const char* word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string QvAdConfig::toString() const {
    return fmt::format("#location={} #show_banner_ad={} #show_intersitial_ad={}", location,
                       word(show_banner_ad), word(show_intersitial_ad));
}

bool PlacementAgent::readAdConfigs() {
    // Emptied before the null check, so when the list is absent no old entry survives and every
    // location falls back to the default.
    adConfigs.clear();
    const engine::Json configs = QvUtils::getConfigJsonArryValue("ad_location_configs");
    if (configs.is_null()) return false;
    const engine::JsonReader list{configs, "ad_location_configs"};
    for (const engine::JsonReader& item : list.items()) {
        // All three keys are required, unlike the fields of the bridge's records, where a missing
        // key is accepted.
        auto member = [&](std::string_view key) {
            const engine::JsonReader value = item[key];
            if (!value.present()) value.fail("missing");
            return value.json();
        };
        QvAdConfig config;
        config.show_banner_ad = QvUtils::booleanOf(member("show_banner_ad"));
        config.show_intersitial_ad = QvUtils::booleanOf(member("show_intersitial_ad"));
        config.location = QvUtils::integerOf(member("location"));
        // emplace does not overwrite, so its false result reveals a second entry for the same
        // location; that is an error and not a silent choice between the two.
        if (!adConfigs.emplace(config.location, config).second)
            item.fail("the location is there twice");
    }
    return true;
}

void PlacementAgent::startTimedInterstitial(float seconds) {
    QvTimer::SetInterval(
        seconds,
        [] {
            QvUtils::showLog("定时调用插屏广告！");
            // adManager is looked up when the timer fires, not when it starts, so it must be set
            // by then.
            QvUtils::adManager->showIntersititialAd(QvAdLocation::Timed);
        },
        -1);
}

const QvAdConfig& PlacementAgent::configFor(int location) const {
    // Static, because a reference to it is returned. A reference to a map entry lasts only until
    // readAdConfigs clears the map.
    static const QvAdConfig allowed;
    const auto found = adConfigs.find(location);
    return found == adConfigs.end() ? allowed : found->second;
}

bool PlacementAgent::bannerAllowed(const QvAdParame& parame) {
    const QvAdConfig& config = configFor(parame.location);
    QvUtils::showLog("当前位置服务器Banner的配置：" + config.toString());
    if (config.show_banner_ad) return true;
    QvUtils::showLog("当前位置不显示Banner！");
    // A refusal also takes down the banner on screen, so this check changes state, while the one
    // for interstitials does not.
    hideBannerAd();
    return false;
}

bool PlacementAgent::interstitialAllowed(const QvAdParame& parame) const {
    const QvAdConfig& config = configFor(parame.location);
    QvUtils::showLog("当前位置服务器插屏的配置：" + config.toString());
    // The test switch lets an interstitial through even where the location's configuration forbids
    // it.
    if (config.show_intersitial_ad || *app::MyGameManager::test_DirectOpen_IntersititialAd)
        return true;
    QvUtils::showLog("当前位置不显示插屏！");
    return false;
}

void PlacementAgent::refreshBannerEvery(std::function<void()> refresh,
                                        std::string_view periodLine) {
    // Stopped before the period is read, so a period that turns refreshing off also ends a timer
    // already running.
    stopBannerTimer();
    const int period = QvUtils::getConfigIntValue("banner_refresh_time", -1);
    QvUtils::showLog(fmt::format("{}{}", periodLine, period));
    // Zero, a negative number or a missing setting, read as -1, means no refreshing; 30 refreshes
    // every 30 seconds.
    if (period <= 0) return;
    refreshBannerTimer = QvTimer::SetInterval(
        float(period),
        [period, refresh = std::move(refresh)] {
            QvUtils::showLog(fmt::format("定时{}秒刷新Banner！", period));
            refresh();
        },
        -1);
}

void PlacementAgent::stopBannerTimer() {
    // The id is reset to -1 as it is handed over, so a second stop does nothing.
    if (refreshBannerTimer >= 0) QvTimer::ClearTimer(std::exchange(refreshBannerTimer, -1));
}

void PlacementAgent::refreshIconEvery(std::function<void()> refresh, std::string_view periodLine) {
    stopIconTimer();
    int period = QvUtils::getConfigIntValue("native_icon_refresh_time", 15);
    QvUtils::showLog(fmt::format("{}{}", periodLine, period));
    // Unlike the banner's, this timer cannot be turned off by its setting: 3, 0 and -1 all become
    // 15, while 4 is kept. The line logged above shows the value before this correction.
    if (period <= 3) {
        QvUtils::showLog("悬浮ICON必须大于3秒，当前默认为15秒刷新");
        period = 15;
    }
    refreshIconTimer = QvTimer::SetInterval(
        float(period),
        [period, refresh = std::move(refresh)] {
            QvUtils::showLog(fmt::format("定时{}秒刷新ICON！", period));
            refresh();
        },
        -1);
}

void PlacementAgent::stopIconTimer() {
    if (refreshIconTimer >= 0) QvTimer::ClearTimer(std::exchange(refreshIconTimer, -1));
}

}  // namespace services
