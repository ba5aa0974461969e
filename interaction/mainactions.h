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
    // Sees each typed character before the focused control; sets key to 0 to
    // swallow it.
    void FormKeyPress(char &key);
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
