/*
 * Turns one list of keys into a struct with a static function for each key, and offers the lookup
 * behind them for keys known only at run time. An accessor hands its own name to `term`, which
 * asks the engine's localization; `term` with a second argument passes the text it gets on to
 * `fill`. Nothing is stored here, so the lookup is made anew at each call. A misspelt accessor
 * fails to compile, while a misspelt key given to `term` or `Get` shows only at run time, as an
 * empty text and a warning.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/localization.h"

// clang-format off
#define LOCALIZATION_TERMS(X) \
    X(acceleration) X(acceleration_opt_auto) X(acceleration_opt_manuel) X(achievements) X(addtext) \
    X(adfree) X(advantage) X(areyousure) X(areyousuretoquit) X(areyousuretorestart) X(Arial) \
    X(askforreview) X(askforreviewtitle) X(back) X(bestbid) X(bet) X(bigprize) X(bonus_coin) \
    X(bonus_game) X(bonus_ticket) X(bossesbeaten) X(brake) X(braking) X(busted) X(buy) X(camera) \
    X(camera_opt_back) X(camera_opt_hood) X(camera_opt_top) X(cancel) X(carwonwithquest) X(check) \
    X(checkconnection) X(city) X(cityCrewName) X(coinsadded) X(coinsaddedforquest) X(coinstore) \
    X(congratulations) X(connected) X(connectedgamecenter) X(connectionlost) X(connectionproblem) \
    X(control) X(control_opt_buttons) X(control_opt_gyro) X(control_opt_joystick) \
    X(control_opt_wheel) X(copy) X(customizablemode) X(daily_bonus) X(dailyloginbonus) X(day) \
    X(days) X(density) X(desert) X(desertCrewName) X(developmentdescription) X(difficulty) \
    X(discount) X(distance) X(done) X(download) X(downloadgame) X(earncoins) \
    X(earncoinswithinvite) X(easierway) X(Eliminate) X(eliminated) X(eliminated_police) X(error) \
    X(evening) X(everythingwillbedeleted) X(extragain) X(featureCarShareDescription) \
    X(featureCarShareTitle) X(featureDailyBonusDescription) X(featurePassCodeDescription) \
    X(featureQuestsDescription) X(featureQuestsTitle) X(findopponent) X(firstwhoreachdistance) \
    X(firstwhoreachscore) X(follow) X(followpage) X(followtwitter) X(forfree) X(free) X(freeapps) \
    X(freecar) X(freecaralreadyused) X(freecaraskfriend) X(freecardescription) X(freecarenterkey) \
    X(freecarforfriend) X(freecargenerate) X(freecarhowto) X(freecarinvalid) X(freecarkey) \
    X(freecarlength) X(freecarmorekeys) X(freecarpromodescription) X(freecarsamefriend) \
    X(freecarself) X(freecartitle) X(freecarunlocked) X(freecarwaithours) X(freecoins) X(freeride) \
    X(freeridesettings) X(freerim) X(frontlift) X(gainmultiplier) X(gameover) X(garage) X(gas) \
    X(get_it) X(go) X(googleplaysigninerror) X(googleplussignin) X(handling) X(highscore) \
    X(highspeed) X(home) X(invite) X(invitebyemail) X(invitefriendsdescription) X(invitesubject) \
    X(invitetext) X(lanesettings) X(language) X(leaderboard) X(Level) X(leveldownloaderror) \
    X(levelscore) X(leveltitle) X(likeus) X(loading) X(loadingrooms) X(locked) X(login) \
    X(logingamecenter) X(matchfrienddescription) X(matchfriendtitle) X(matchrandomdescription) \
    X(matchrandomtitle) X(maxreached) X(maxspeed) X(missions) X(MISSIONS) \
    X(modecustomizablecomment) X(modecustomizablelocked) X(modecustomizabletitle) \
    X(modedailyracecomment) X(modedailyracetitle) X(modemissionscomment) X(modemissionstitle) \
    X(modepolicecomment) X(modepolicetitle) X(moderacingcomment) X(moderacingtitle) X(mostpopular) \
    X(multiplayer) X(multiplayer_servererror) X(multiplayercarlimit) X(multiplayercomingsoon) \
    X(multiplayercomment) X(multiplayerfriendsoon) X(multiplayergametype) \
    X(multiplayermaintenance) X(multiplayerrooms) X(music) X(nearmiss2) X(newhighscore) \
    X(newversiondescription) X(newversiontitle) X(next) X(night) X(nitro) X(no) X(nofreeofferleft) \
    X(noscoring) X(notenoughcoinsforitem) X(notenoughcoinsforroom) X(notenoughcoinsforupgrade) \
    X(noticketsleft) X(noticketsleftrow) X(ok) X(oneway) X(open) X(opencase) X(opponent) \
    X(opponentrejected) X(opponentsearching) X(opponentwaiting) X(paidcoins) X(paused) \
    X(payment_failed) X(payment_notready) X(play) X(pleaseconfirm) X(pleasemakesuredownload) \
    X(pleasemakesuretosend) X(pleasewait) X(pleasewaitopponent) X(plusone) X(plusonedescription) \
    X(Police) X(popular) X(Position) X(premiumcase) X(premiumcasefree) X(premiumgifts) X(prize) \
    X(profileeditcomment) X(profit) X(pushfreeticket) X(pushmessage) X(pushmessage1) X(quality) \
    X(quality_opt_high) X(quality_opt_low) X(quality_opt_medium) X(quality_opt_ultra) X(race) \
    X(race_bonus) X(race_bonus_whendonotcrash) X(race_bonus_whenfinishintime) \
    X(race_bonus_whennotusenitro) X(race_comment_boss) X(race_comment_elimination) \
    X(race_comment_free) X(race_comment_nocrash) X(race_comment_nonitro) X(race_comment_normal) \
    X(race_comment_notraffic) X(race_comment_timed) X(race_opt_boss) X(race_opt_elimination) \
    X(race_opt_free) X(race_opt_nocrash) X(race_opt_nonitro) X(race_opt_normal) \
    X(race_opt_notraffic) X(race_opt_timed) X(race_opt_title) X(race_prize) X(raceswon) X(ridersonline) X(racelocked) \
    X(racesettings) X(rateus) X(rateusonstore) X(reachtounlockmap) X(reachtounlockmode) X(rematch) \
    X(rematchoffer) X(requirevip) X(reset) X(resetgame) X(restart) X(resume) X(roomnotunlocked) X(roomnotunlockedshort) \
    X(score) X(secondchance) X(seconds) X(selectgamemode) X(selectmap) X(sensitivity) X(settings) \
    X(sfx) X(showroom) X(signin) X(signout) X(singleplayer) X(skipraceconfirm) X(sorry) \
    X(speciallinkdescription) X(specialpromotion) X(speed) X(speedunit) X(spin) X(standartcase) \
    X(standartgifts) X(starter_pack) X(startgame) X(steerbyrotation) X(store) X(storetickets) \
    X(storevipcomment) X(storevipgaincomment) X(storevipgaincomment2) X(storevippoint) \
    X(storeviptitle) X(success) X(taptocollect) X(taptocontinue) X(onlinewins) X(target) X(thankyou) X(ticketcount) \
    X(ticketstore) X(ticketwonwithquest) X(time) X(time_left) X(timeattack) X(totalcoins) \
    X(touchtocontinue) X(trafficdirection) X(trafficmobility) X(trafficrate) X(trafficsettings) \
    X(trafficspeed) X(training_1) X(training_10) X(training_11) X(training_12) X(training_13) \
    X(training_14) X(training_15) X(training_16) X(training_17) X(training_18) X(training_19) \
    X(training_2) X(training_20) X(training_21) X(training_22) X(training_23) X(training_24) \
    X(training_25) X(training_26) X(training_27) X(training_28) X(training_29) X(training_3) \
    X(training_30) X(training_4) X(training_5) X(training_6) X(training_7) X(training_8) \
    X(training_9) X(training_store) X(tryagain) X(trynow) X(tutorialcontrols) X(tutorialfrontlift) \
    X(tutorialhighspeed) X(tutorialnitro) X(tutorialslowmotion) X(twoway) X(unknownerror) \
    X(unlockedcarwithinvites) X(verysoon) X(village) X(villageCrewName) X(warning) X(watch) \
    X(watchavideo) X(weather_opt_open) X(weather_opt_rain) X(weather_opt_snow) \
    X(weather_opt_title) X(winner) X(winnerdescription) X(winnerpaid) X(winter) X(winterCrewName) \
    X(wouldyoulikefreecoins) X(wronglane) X(yes) X(youaredisconnected) X(youlose) X(youwin)
// clang-format on

namespace app {

/// The text of a term in the current language; empty, with a warning, for an unknown key.
std::string term(std::string_view key);

/// Puts a value in place of a text's placeholder, which is written "%1", "{0}" or "(.)".
std::string fill(std::string_view text, std::string_view value);
// Written as `std::to_string` gives it, without grouping: 12000 goes in as "12000". A float passed
// here converts to int and loses its fraction, so 2.5 is filled in as "2"; a caller who wants
// decimals must format the number and pass it as text. The using-declaration at the end brings
// only `term` out of the namespace, so code outside it writes `app::fill`.
std::string fill(std::string_view text, int value);

/// The term with its placeholder filled: `term("reachtounlockmap", 8)`.
template <class Value>
std::string term(std::string_view key, const Value& value) {
    // The inner call has one argument and so picks the plain function, not this template again.
    // The type of `value` then chooses the `fill`: texts go to the first, numbers to the one for
    // int, and a type that converts to neither does not compile. With 8 for the value, a text
    // "Level %1" becomes "Level 8". A text without a placeholder comes back unchanged and the
    // value is dropped; so does the empty text of an unknown key.
    return fill(term(key), value);
}

/// One accessor for each key of the main table: `LocalizationTerms::warning()`.
struct LocalizationTerms {
    /// No language of the game is written from right to left, so nothing is ever reshaped.
    static std::string Get(std::string_view key, bool /*rightToLeft*/ = false) { return term(key); }

// For the key `ticketcount` this writes a function `ticketcount()` that returns
// `term("ticketcount")`. The `#` makes the key into a text letter for letter, so case counts:
// `missions` and `MISSIONS` are two functions that look up two different keys. An accessor takes
// no value and returns a placeholder as it stands in the text; to have it filled, call `term` with
// the key and the value, or give the accessor's result to `fill`.
#define TERM_ACCESSOR(key)     \
    static std::string key() { \
        return term(#key);     \
    }
    // To add a term, add its key to the list, and the function follows from it. The key must be a
    // valid C++ name and no keyword, and may stand in the list only once, since a second entry
    // would define the same function again and not compile. A key called `term` would hide the
    // function that the accessors' bodies call. The helper macro is undefined right after its use,
    // but `LOCALIZATION_TERMS` stays visible to whoever includes this header.
    LOCALIZATION_TERMS(TERM_ACCESSOR)
#undef TERM_ACCESSOR
};

}  // namespace app

using app::LocalizationTerms, app::term;
