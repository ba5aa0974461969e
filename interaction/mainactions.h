#pragma once

#include "interaction/controls.h"
#include "interaction/equationstate.h"
#include "interaction/keys.h"
#include "interaction/statusline.h"
#include "interaction/view.h"

#include <array>
#include <string>
#include <string_view>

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
    // The same for a key press as the view's toolkit reports it: Alt with a
    // letter presses the enabled button whose mnemonic it is, and Alt with
    // any key never reaches an input field; every other key goes through
    // keypreview(char) with the character it types, if any.
    Tkeystep keypreview(const Tkeypress &key);
    // Text that arrives into an input field all at once (an input method's
    // commit, an on-screen keyboard's word, keys a browser hands over
    // together), as it would get in typed a character at a time: each through
    // the key filter against the field's text as it grows, each replacing the
    // selection (`before` and `after` are the field's text on either side of
    // it), and no more than the field holds, counting characters as the
    // field does. What gets in at the selection; nothing where `field` has
    // lost the focus.
    [[nodiscard]] std::string arrivingtext(Tcontrol field, std::string_view before, std::string_view after,
                                           std::string_view text);
    // Whether an input field's text differs from the one last seen: the
    // field's change event counts only then (runevent). Some edits that a
    // toolkit reports change nothing, such as typing a digit over the same
    // digit selected.
    [[nodiscard]] bool textchanged(Tcontrol field);
    // The enabled button whose mnemonic the letter is, in either case, or none.
    [[nodiscard]] Tcontrol mnemonic(char32_t letter) const;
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
    std::array<std::string, inputfieldcount> seen_; // the input fields' texts, as their change events last found them
};

} // namespace quotra
