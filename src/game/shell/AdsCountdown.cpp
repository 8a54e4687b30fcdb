/*
 * Loads the stored count on first use and writes it back after each decrease, so both public
 * operations fetch it before touching the value in memory.
 */
#include "game/shell/AdsCountdown.h"

#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] { AdsCountdown::ResetForTests(); });
}

void AdsCountdown::FetchCountdownValue() {
    if (isInitialized) return;
    coundownValue = rt::PreferenceStore::instance().getInt(KEY, initialValue);
    isInitialized = true;
}

bool AdsCountdown::CanDisplayFullscreenAds() {
    FetchCountdownValue();
    rt::Log::info("AdsCountdown::CanDisplayFullscreenAds(), coundownValue=" + std::to_string(coundownValue));
    return coundownValue <= 0;
}

void AdsCountdown::DecreaseCountdown() {
    FetchCountdownValue();
    // The count stops at -100 instead of falling forever; the second test lifts a lower stored
    // value, so -150 becomes -100.
    if (coundownValue > -100) --coundownValue;
    if (coundownValue < -100) coundownValue = -100;
    rt::PreferenceStore::instance().setInt(KEY, coundownValue);
}

void AdsCountdown::ResetForTests() {
    coundownValue = 0;
    isInitialized = false;
    initialValue = 0;
}

}  // namespace game
