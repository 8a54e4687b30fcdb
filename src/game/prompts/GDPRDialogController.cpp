/*
 * Asks for consent to personalised advertisements and passes the answer on. registerPrefab makes
 * the dialog available by name and through PromptHooks, and CreateInstance builds it. Once
 * started, it requests its texts, falls back on the built-in ones if that fails, and then either
 * shows page one or removes itself. An answer is stored, given to the ad controller and sent to
 * the active objects before the dialog closes. The choice, texts, visibility and current instance
 * are static, so they outlive a single dialog, and update keeps the canvas scaling in step with
 * the screen.
 */
#include "game/prompts/GDPRDialogController.h"

#include <vector>

#include "game/prompts/GDPRBlackArea.h"
#include "game/prompts/GDPRDialog.h"
#include "game/shell/AdMobController.h"
#include "game/shell/OperatorSettings.h"
#include "game/shell/PromptHooks.h"
#include "game/ui/DialogAnimations.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ModalInput.h"
#include "runtime/core/PrefabLibrary.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Animator.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Text.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/XmlDocument.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

using rt::Log;

const char* const GDPRDialogController::kTitleText = "Your privacy";
const char* const GDPRDialogController::kText1 =
    "This free game shows advertisements. May our advertising partners use data from this device to "
    "show you advertisements that suit your interests? You can change your answer at any time in the "
    "options.";
const char* const GDPRDialogController::kText2 =
    "You will still see advertisements, but they will not be chosen by your interests. Nothing from this "
    "device is used to personalise them.";
const char* const GDPRDialogController::kYesText = "Yes, personalise";
const char* const GDPRDialogController::kNoText = "No, thanks";

namespace {
constexpr const char* kPath = "/gdpr/cst.xml";
constexpr const char* kPrefabName = "GDPRDialogController";
constexpr rt::Vec2 kPageSize{540, 620};
constexpr rt::Vec2 kWideButton{440, DialogLook::kButtonHeight + 6};

bool registered = rt::ProcessReset::add([] { GDPRDialogController::ResetForTests(); });

// A missing page, child or Text component is passed over silently, so a wrong path shows up only
// as a label that keeps its old wording.
void setLabel(rt::GameObject* page, const char* path, const std::string& text) {
    if (!page) return;
    if (rt::GameObject* o = page->findChild(path)) {
        if (auto* t = o->getComponent<rt::Text>()) t->text = text;
    }
}

// One page: a rounded panel with its own pop-in animation.
rt::GameObject& page(rt::Scene& scene, rt::GameObject& parent, const char* name) {
    rt::GameObject& o = DialogLook::element(scene, parent, name, DialogLook::kCentre, {0, 0}, kPageSize);
    DialogLook::panel(o, DialogLook::kPanel, 28, 8);
    DialogAnimations::dialog(o);
    o.addComponent<GDPRDialog>();
    return o;
}

void buildPrefab(rt::GameObject& root) {
    rt::Scene& scene = root.scene();
    root.setName(kPrefabName);
    auto& canvas = root.addComponent<rt::Canvas>();
    canvas.sortingOrder = 20000;
    auto& controller = root.addComponent<GDPRDialogController>();
    controller.canvasScaler = &canvas;

    rt::GameObject& blackArea = DialogLook::stretched(scene, root, "BlackArea");
    auto& shade = blackArea.addComponent<rt::Image>();
    shade.color = DialogLook::kShade;
    DialogAnimations::backdrop(blackArea, shade, DialogLook::kShade.a);
    blackArea.addComponent<GDPRBlackArea>();

    // awake and ApplyTexts find the holder, pages and labels by these names, for example
    // "GDPR/GDPRDialog1" and "YesButton/Text", so a rename here has to be made there too.
    rt::GameObject& holder = DialogLook::stretched(scene, root, "GDPR");
    // The handlers hold a tracked reference instead of a plain pointer, so a click that arrives
    // after the controller is gone finds null and does nothing.
    rt::Ref<GDPRDialogController> self(&controller);
    auto click = [self](void (GDPRDialogController::*answer)()) {
        return [self, answer] {
            if (GDPRDialogController* c = self.get()) (c->*answer)();
        };
    };

    rt::GameObject& one = page(scene, holder, "GDPRDialog1");
    DialogLook::textElement(scene, one, "TitleText", GDPRDialogController::kTitleText, {0, 245}, {480, 70}, 34,
                            DialogLook::kInk, true);
    auto& body1 = DialogLook::textElement(scene, one, "Text", GDPRDialogController::kText1, {0, 75}, {470, 250}, 22,
                                          DialogLook::kMutedInk);
    body1.alignment = rt::TextAnchor::UpperCenter;
    DialogLook::button(scene, one, "LearnMoreButton", "Learn more", {0, -80}, {220, 44}, DialogLook::kSecondary)
        .onClick.add(click(&GDPRDialogController::OnLearnMoreButtonClicked));
    DialogLook::button(scene, one, "YesButton", GDPRDialogController::kYesText, {0, -160}, kWideButton, DialogLook::kPrimary)
        .onClick.add(click(&GDPRDialogController::OnGDPRYes));
    DialogLook::button(scene, one, "NoButton", GDPRDialogController::kNoText, {0, -245}, kWideButton, DialogLook::kSecondary)
        .onClick.add(click(&GDPRDialogController::OnGDPRNo));

    rt::GameObject& two = page(scene, holder, "GDPRDialog2");
    // This title is fixed: ApplyTexts replaces the body of page two but not its heading.
    DialogLook::textElement(scene, two, "TitleText", "Non-personalised ads", {0, 245}, {480, 70}, 32, DialogLook::kInk, true);
    auto& body2 = DialogLook::textElement(scene, two, "Text", GDPRDialogController::kText2, {0, 70}, {470, 240}, 22,
                                          DialogLook::kMutedInk);
    body2.alignment = rt::TextAnchor::UpperCenter;
    DialogLook::button(scene, two, "AgreeButton", "Agree", {0, -160}, kWideButton, DialogLook::kPrimary)
        .onClick.add(click(&GDPRDialogController::OnGDPR2Agree));
    DialogLook::button(scene, two, "BackButton", "Back", {0, -245}, kWideButton, DialogLook::kSecondary)
        .onClick.add(click(&GDPRDialogController::OnGDPR2Back));
}

// One text of the consent file, trimmed; none when the element is missing.
bool readText(const rt::XmlDocument& xml, const char* tag, std::size_t limit, std::string& out) {
    auto text = xml.innerText(tag);
    if (!text) return false;
    // An element holding nothing but blanks still counts as present and gives an empty text. A
    // missing element returns false, which makes LoadTexts reject the whole set.
    out = plainDialogText(*text, limit);
    return true;
}
}  // namespace

// Removes control characters except line breaks, trims spaces and line breaks at both ends, and
// shortens the result to at most limit bytes. A tab is dropped and not replaced, so "a", tab, "b"
// becomes "ab".
std::string plainDialogText(const std::string& text, std::size_t limit) {
    std::string clean;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // The comparison needs the unsigned value: where char is signed, the bytes of a multi-byte
        // UTF-8 character are negative and would be dropped as control characters.
        if (c == '\n' || (u >= 0x20 && u != 0x7f)) clean += c;
    }
    size_t b = clean.find_first_not_of(" \n");
    // Without this return, substr would be called with npos as its start and throw.
    if (b == std::string::npos) return {};
    clean = clean.substr(b, clean.find_last_not_of(" \n") - b + 1);
    if (clean.size() <= limit) return clean;
    // The limit counts bytes, so the cut moves back to the start of a UTF-8 character. With limit
    // 4, "abcé" has five bytes and byte 4 is the second half of "é"; the cut moves to 3 and "abc"
    // is returned.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    return clean.substr(0, cut);
}

// ---------------------------------------------------------------- process-wide

void GDPRDialogController::registerPrefab() {
    // Has to run before the first CreateInstance, which asks the library for this name. The hooks
    // let other code open and query the dialog through PromptHooks alone.
    rt::PrefabLibrary::add({kPrefabName, buildPrefab});
    PromptHooks::openConsentDialog = [](bool always) { CreateInstance(always); };
    PromptHooks::isConsentDialogVisible = [] { return isVisible; };
    PromptHooks::isConsentDialogAlive = [] { return static_cast<bool>(instance); };
    PromptHooks::hasConsentChoice = [] { return CheckIfPlayerHasMadeChoice(); };
}

void GDPRDialogController::CreateInstance(bool show) {
    // One dialog at a time: while one is alive the call does nothing, and its show argument is
    // ignored.
    if (instance) return;
    rt::GameObject* o = rt::PrefabLibrary::instantiate(kPrefabName);
    if (!o) return;
    GDPRDialogController* c = o->getComponent<GDPRDialogController>();
    instance = rt::Ref<GDPRDialogController>(c);
    // A zero size differs from the real one, so the next update sees a change and lays the dialog
    // out.
    c->lastScreenWidth = 0;
    c->lastScreenHeight = 0;
    c->alwaysShow = show;
}

bool GDPRDialogController::CheckIfPlayerHasMadeChoice() {
    // Refreshes the static choice from the store as a side effect. "-1" stands for no answer, and
    // any stored value other than "pa" or "npa" is treated the same way.
    gdprChoice = rt::PreferenceStore::instance().getString("GDPR_npa", "-1");
    playerHasMadeChoice = gdprChoice == "pa" || gdprChoice == "npa";
    return playerHasMadeChoice;
}

void GDPRDialogController::StaticBroadcastChoice(bool yesForPersonalization) {
    gdprChoice = yesForPersonalization ? "pa" : "npa";
    rt::PreferenceStore::instance().setString("GDPR_npa", gdprChoice);
    AdMobController::SetConsent(gdprChoice);
    playerHasMadeChoice = true;
    rt::Scene& scene = rt::SceneManager::current().activeScene();
    // Handlers may create or destroy objects, so the messages go out over a copied list of tracked
    // references and not over the live lists. An object destroyed on the way comes back as null
    // and is skipped.
    std::vector<rt::Ref<rt::GameObject>> everyone;
    for (const auto& o : scene.objects()) everyone.emplace_back(o.get());
    for (const auto& o : rt::SceneManager::current().persistentScene().objects()) everyone.emplace_back(o.get());
    // The existing ads go before the message is sent, so listeners hear of the new choice when the
    // old ads have already been disposed of.
    AdMobController::DisposeAllAds();
    for (auto& r : everyone) {
        if (rt::GameObject* o = r.get(); o && o->activeInHierarchy()) o->sendMessage("OnGDPRChanged", gdprChoice);
    }
}

void GDPRDialogController::StaticInitiateSelfDestruct() {
    if (GDPRDialogController* c = instance.get()) c->InitiateSelfDestruct();
}

void GDPRDialogController::ResetForTests() {
    gdprChoice = "-1";
    playerHasMadeChoice = false;
    isVisible = false;
    titleText.clear();
    text1.clear();
    text2.clear();
    yesText.clear();
    noText.clear();
    instance.reset();
}

// ---------------------------------------------------------------- life

void GDPRDialogController::awake() {
    // Reads the stored answer early, because LoadTexts later uses playerHasMadeChoice to decide
    // whether to show the dialog.
    CheckIfPlayerHasMadeChoice();
    if (!gdprDialog1) {
        if (rt::GameObject* o = gameObject().findChild("GDPR/GDPRDialog1")) gdprDialog1 = o->getComponent<GDPRDialog>();
    }
    if (!gdprDialog2) {
        if (rt::GameObject* o = gameObject().findChild("GDPR/GDPRDialog2")) gdprDialog2 = o->getComponent<GDPRDialog>();
    }
    if (!blackAreaAnimator) {
        if (rt::GameObject* o = gameObject().findChild("BlackArea")) blackAreaAnimator = o->getComponent<rt::Animator>();
    }
    if (url.empty()) url = OperatorSettings::serverUrl() + kPath;
    // Covers an object that was not made through CreateInstance. An instance already registered is
    // not replaced.
    if (!instance) instance = rt::Ref<GDPRDialogController>(this);
    // These names serve the invoke calls in LoadTexts and InitiateSelfDestruct and must match
    // them.
    on("ShowDialog", [this] { ShowDialog(); });
    on("SelfDestruct", [this] { SelfDestruct(); });
}

void GDPRDialogController::start() {
    // Two routines running together could both schedule the dialog, so an earlier one is stopped
    // first.
    if (textRoutine_) stopRoutine(textRoutine_);
    textRoutine_ = startRoutine(LoadTexts());
}

rt::Routine GDPRDialogController::LoadTexts() {
    rt::HttpRequest request{url, {{"Accept", "*/*"}, {"User-Agent", OperatorSettings::userAgent()}}, timeoutSeconds};
    auto call = rt::HttpClient::instance().get(request);
    while (!call->done()) co_await rt::NextFrame{};
    const rt::HttpResponse& r = call->response();
    // Stays true when the request fails or the file is unusable, so the question is still asked,
    // with the texts the dialog already has.
    bool enabled = true;
    if (r.failed()) {
        Log::info("GDPRDialogController texts not loaded: " + (r.networkError ? r.error : "HTTP " + std::to_string(r.status)));
    } else {
        rt::XmlDocument xml;
        // The five texts are collected in locals and copied to the static fields only when all are
        // present. An incomplete file therefore cannot leave a mixture of old and new wording.
        std::string t, a, b, y, n;
        if (!xml.parse(r.body)) {
            Log::info("GDPRDialogController texts not readable: " + xml.error());
        } else if (!readText(xml, "titleText", kMaxTitleChars, t) || !readText(xml, "text1", kMaxBodyChars, a) ||
                   !readText(xml, "text2", kMaxBodyChars, b) || !readText(xml, "yesText", kMaxButtonChars, y) ||
                   !readText(xml, "noText", kMaxButtonChars, n)) {
            Log::info("GDPRDialogController texts incomplete: one of titleText, text1, text2, yesText, noText is missing");
        } else {
            titleText = t;
            text1 = a;
            text2 = b;
            yesText = y;
            noText = n;
            ApplyTexts();
            auto check = xml.innerText("enableCheck");
            // A missing element means enabled. The comparison is exact, so "Yes" with a capital
            // switches the dialog off. The element is read after the five texts, so a file lacking
            // one of them cannot switch anything off.
            enabled = !check || *check == "yes";
        }
    }
    if (!enabled) {
        // Switched off by the maker: nothing to ask, so nothing is stored and the start goes on.
        Log::info("GDPRDialogController switched off by enableCheck");
        SelfDestruct();
        co_return;
    }
    // A player who has already answered is not asked again unless alwaysShow is set. Otherwise the
    // object removes itself without having been shown.
    if (!playerHasMadeChoice || alwaysShow) {
        invoke("ShowDialog", 0.5);
    } else {
        SelfDestruct();
    }
}

void GDPRDialogController::ApplyTexts() {
    rt::GameObject* one = gdprDialog1 ? &gdprDialog1->gameObject() : nullptr;
    rt::GameObject* two = gdprDialog2 ? &gdprDialog2->gameObject() : nullptr;
    setLabel(one, "TitleText", titleText);
    setLabel(one, "Text", text1);
    setLabel(one, "YesButton/Text", yesText);
    setLabel(one, "NoButton/Text", noText);
    setLabel(two, "Text", text2);
}

void GDPRDialogController::ShowDialog() {
    if (blackAreaAnimator) blackAreaAnimator->setTrigger("Running");
    if (gdprDialog1) gdprDialog1->Show();
    isVisible = true;
    // Paired with the close call in SelfDestruct, so a new way of ending the dialog must go
    // through there.
    rt::ModalInput::open(gameObject());
}

void GDPRDialogController::update() {
    rt::Rect safe = rt::Screen::safeArea();
    int w = static_cast<int>(safe.width);
    int h = static_cast<int>(safe.height);
    if (w != lastScreenWidth || h != lastScreenHeight) {
        lastScreenWidth = w;
        lastScreenHeight = h;
        // Repeats the layout for three frames after a size change: the counter falls to 2 in this
        // same update, then to 1 and 0 in the next two, with AdjustLayout called each time.
        adjustCountdown = 3;
    }
    if (adjustCountdown > 0) {
        --adjustCountdown;
        AdjustLayout();
    }
}

void GDPRDialogController::AdjustLayout() {
    // The height is the divisor below, so a zero height must be turned away here.
    if (!canvasScaler || lastScreenHeight <= 0) return;
    canvasScaler->referenceWidth = referenceWidth;
    canvasScaler->referenceHeight = referenceHeight;
    // Both sides are converted to float first, since integer division would turn every portrait
    // ratio into 0. A safe area of 1080 by 1920 gives 0.5625.
    float r = static_cast<float>(lastScreenWidth) / static_cast<float>(lastScreenHeight);
    currentAspectRatio = r;
    float match;
    // The branches run from wide to narrow, so the limits must be in falling order. A ratio equal
    // to one of the two wide limits goes to the next narrower class, while one equal to the
    // squareish or tall limit stays in that class.
    if (r > veryWideAspectRatio) {
        currentAspectRatioStr = "VeryWideScaling";
        match = veryWideMatch;
    } else if (r > wideAspectRatio) {
        currentAspectRatioStr = "WideScaling";
        match = wideMatch;
    } else if (r >= squareishAspectRatio) {
        currentAspectRatioStr = "SquareishScaling";
        match = squareishMatch;
    } else if (r >= tallAspectRatio) {
        currentAspectRatioStr = "TallScaling";
        match = tallMatch;
    } else {
        currentAspectRatioStr = "VeryTallScaling";
        match = veryTallMatch;
        // Tested inside the last branch, so this limit has an effect only where it lies below
        // tallAspectRatio.
        if (r < veryVeryTallAspectRatio) {
            currentAspectRatioStr = "VeryVeryTallScaling";
            match = veryVeryTallMatch;
        }
    }
    canvasScaler->matchWidthOrHeight = match;
}

void GDPRDialogController::onDestroy() {
    // SelfDestruct empties the reference before the object is destroyed, hence the second test. If
    // another dialog has registered meanwhile, neither test holds and its visibility is left
    // alone.
    if (instance.get() == this || !instance) {
        instance.reset();
        isVisible = false;
    }
}

// ---------------------------------------------------------------- answers

// One answer per dialog: a second tap while it closes does nothing.
bool GDPRDialogController::answerOnce() {
    if (answered_) return false;
    answered_ = true;
    return true;
}

void GDPRDialogController::OnGDPRYes() {
    if (!answerOnce()) return;
    gdprChoice = "pa";
    if (gdprDialog1) gdprDialog1->Hide();
    BroadcastChoice();
    InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPRNo() {
    // Checks the answer flag without setting it, because refusing on page one merely leads to page
    // two, where Agree or Back must still work.
    if (answered_) return;
    // Nothing is stored yet: the choice reaches the preference store when OnGDPR2Agree broadcasts
    // it.
    gdprChoice = "npa";
    if (gdprDialog1) gdprDialog1->Hide();
    if (gdprDialog2) gdprDialog2->Show();
}

void GDPRDialogController::OnGDPR2Agree() {
    if (!answerOnce()) return;
    gdprChoice = "npa";
    if (gdprDialog2) gdprDialog2->Hide();
    BroadcastChoice();
    InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPR2Back() {
    if (answered_) return;
    if (gdprDialog1) gdprDialog1->Show();
    if (gdprDialog2) gdprDialog2->Hide();
}

void GDPRDialogController::OnLearnMoreButtonClicked() { scene().broadcast("OnGDPRLearnMoreClicked"); }

// Any value other than "pa" is passed on as a refusal and stored as "npa".
void GDPRDialogController::BroadcastChoice() { StaticBroadcastChoice(gdprChoice == "pa"); }

void GDPRDialogController::InitiateSelfDestruct() {
    if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
    // Cancelling first leaves a single pending call, counted from the latest request. The
    // one-second wait gives the page and backdrop time to animate out, and isVisible stays true
    // until it ends.
    cancelInvoke("SelfDestruct");
    invoke("SelfDestruct", 1);
}

void GDPRDialogController::SelfDestruct() {
    // Cleared before the object is destroyed, so CreateInstance can build a new dialog straight
    // away.
    if (instance.get() == this) instance.reset();
    isVisible = false;
    rt::ModalInput::close(gameObject());
    gameObject().destroy();
}

}  // namespace game
