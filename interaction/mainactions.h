#pragma once

#include "interaction/equationstate.h"
#include "interaction/statusline.h"
#include "interaction/view.h"

#include <string>

namespace quotra {

// Every action of the main window. Each handler runs to its end or lets one of
// two errors escape, Tconversionerror or Tintegeroverflow, which the window
// reports; the state is then what the handler had reached, by design.
class Tmainactions {
public:
    explicit Tmainactions(Tview &view) : view_(view), status_(view.msgboxcanvas()) {}

    // "solve": checks, converts and solves the three inputs.
    void gobtnClick();
    // Puts the stored solution on display and enables stepping.
    void showsolution();
    // "reset", and every activation of the window.
    void resetbtnClick();
    // A change of any input field, typed or written by code.
    void aeditChange();
    // "next" and "previous" along the family of solutions.
    void upbtnClick();
    void downbtnClick();
    // "info": the information window.
    void infobtnClick() { view_.showinfoform(); }
    // Sees each typed character before the focused control; sets key to 0 to
    // swallow it.
    void FormKeyPress(char &key);
    // The window's whole key preview of a typed character: the key filter,
    // then what a focused push button does with it. Enter presses the focused
    // button, and a plain mnemonic letter presses its button; the view presses
    // that button as a click would, without moving the focus.
    struct Tkeystep {
        bool swallowed = false; // the focused control must not see the character
        Tcontrol press = Tcontrol::none;
    };
    Tkeystep keypreview(char key);
    // The enabled button whose mnemonic the letter is, in either case, or none.
    [[nodiscard]] Tcontrol mnemonic(char letter) const;
    void msgboxPaint() { status_.msgboxPaint(); }

    // What a screen reader says of the status area: the message, and with
    // "solution found" on display the solution, as in "solution found, x 2, y -1".
    [[nodiscard]] std::string spokenstatus() const;

    [[nodiscard]] const Tequationstate &state() const { return state_; }
    [[nodiscard]] const Tstatusline &status() const { return status_; }

private:
    void step(std::int32_t (*op)(std::int32_t, std::int32_t));
    void setstepsenabled(bool enabled);

    Tview &view_;
    Tequationstate state_;
    Tstatusline status_;
};

} // namespace quotra
