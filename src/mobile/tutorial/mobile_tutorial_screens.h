#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "round/tutorial/tutorial_screens.h"

// The tutorial on the player's own screen: a panel for each lesson, and a pointer at the control that it is about.
namespace velmora::mobile {

/// A panel that stays until a button is clicked: its own, or the real control that it points at.
struct Lesson {
    Ref<Object> panel;
    Ref<ui::Button> button;
    /// Optional: the pointer, and the canvas of what it points at, which is lifted over the panels meanwhile.
    Ref<Object> pointer;
    Ref<ui::Canvas> canvas;
};

class MobileScreenBase : public round::ScreenBase {
protected:
    explicit MobileScreenBase(round::FTUEStep step) : ScreenBase(round::ScreenNameOf(step)), step_(step) {}

    /// Shows the lesson at the subscription, and takes it away at the click or when the subscription ends.
    static Observable<Unit> Teach(Lesson lesson);
    Observable<Unit> OnLessonLearned() const { return round::OnLessonLearned(step_); }

private:
    static constexpr int FrontOrder = 15;

    virtual Observable<Unit> PlayInstruction() = 0;
    void OnShow() override;

    round::FTUEStep step_;
};

/// Keeps a marker on the overlay over the scanner wand, while that is in view.
class ScannerMarker final : public Component {
public:
    Ref<Object> scanner3D;
    /// Anchored to its canvas's bottom left.
    Ref<ui::Rect> scannerUI;

private:
    void LateUpdate() override;
};

/// The wand finds what a pocket hides.
class MobileScreenFTUEStep1 final : public MobileScreenBase {
public:
    MobileScreenFTUEStep1() : MobileScreenBase(round::FTUEStep::Step1) {}

    Lesson instructions;
    Lesson itemGrabbedReaction;

private:
    Observable<Unit> PlayInstruction() override;
};

/// The luggage.
class MobileScreenFTUEStep2 final : public MobileScreenBase {
public:
    MobileScreenFTUEStep2() : MobileScreenBase(round::FTUEStep::Step2) {}

    Lesson openLuggageInstructions;
    Lesson inspectLuggageInstructions;
    Lesson itemGrabbedReaction;

private:
    Observable<Unit> PlayInstruction() override;
};

/// The wanted faces.
class MobileScreenFTUEStep3 final : public MobileScreenBase {
public:
    MobileScreenFTUEStep3() : MobileScreenBase(round::FTUEStep::Step3) {}

    Lesson inspectSuspectInstructions;

private:
    Observable<Unit> PlayInstruction() override { return Teach(inspectSuspectInstructions); }
};

/// The passenger who will not go.
class MobileScreenFTUEStep4 final : public MobileScreenBase {
public:
    MobileScreenFTUEStep4() : MobileScreenBase(round::FTUEStep::Step4) {}

    Lesson intimidatePassengerInstructions;

private:
    Observable<Unit> PlayInstruction() override { return Teach(intimidatePassengerInstructions); }
};

/// The honest traveller. When it is hidden it first congratulates the player, over whatever comes next.
class MobileScreenFTUEStep5 final : public MobileScreenBase {
public:
    MobileScreenFTUEStep5() : MobileScreenBase(round::FTUEStep::Step5) {}

    Lesson instructions;
    Lesson congratulationsStep1;
    Lesson congratulationsStep2;

private:
    Observable<Unit> PlayInstruction() override { return Teach(instructions); }
    void OnHide() override;
    Observable<Unit> PlayCongratulations() const;
};

/// Lets the player leave the tutorial for an ordinary wave.
class SkipFTUEButton final : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Button> confirmationButton;
    Ref<Object> confirmationPopup;

private:
    void Start() override;
};

}  // namespace velmora::mobile
