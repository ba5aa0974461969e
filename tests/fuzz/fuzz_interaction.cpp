// The main window's logic as a whole: random sequences of typed characters,
// pastes, clicks, focus moves, paints and activations through the fake view.
// After every event the state must be one the program allows, and nothing but
// the two reported errors may escape an action.

#include "fakeview.h"
#include "interaction/controls.h"
#include "interaction/conversion.h"
#include "require.h"
#include "solver/checkedarith.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace quotra;

namespace {

class Tbytes {
public:
    Tbytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Mostly characters that matter to the filter and the conversion, sometimes any byte.
char character(Tbytes &in)
{
    static constexpr std::string_view useful = "0123456789-\b\r$+ aF\x16\x1b";
    const std::uint8_t b = in.next();
    return b < 224 ? useful[b % useful.size()] : static_cast<char>(in.next());
}

// The controls of the window's table that `keep` takes, in the table's order.
std::vector<Tcontrol> controlswhere(bool (*keep)(const Tcontrolinfo &))
{
    std::vector<Tcontrol> kept;
    for (const Tcontrolinfo &c : controls) {
        if (keep(c))
            kept.push_back(c.control);
    }
    return kept;
}

// The picture buttons take no focus; every other control can have it.
const std::vector<Tcontrol> focusable = controlswhere([](const Tcontrolinfo &c) { return c.kind != Tcontrolkind::stepbutton; });
const std::vector<Tcontrol> inputs = controlswhere([](const Tcontrolinfo &c) { return c.kind == Tcontrolkind::inputfield; });

// Runs one action; returns whether one of the two reported errors escaped it.
template <typename F>
bool run(F &&action)
{
    try {
        action();
    } catch (const Tconversionerror &) {
        return true;
    } catch (const Tintegeroverflow &) {
        return true;
    }
    return false;
}

void checkstate(const Tfakeview &v, bool solved, bool escaped)
{
    const Tequationstate &s = v.actions.state();
    const int status = v.actions.status().statusindex();
    require(status >= 1 && status <= 10, "a message from the table");
    require(v.enabled(Tcontrol::upbtn) == s.solutionshown && v.enabled(Tcontrol::downbtn) == s.solutionshown,
            "stepping is enabled exactly while a solution is shown");
    if (s.solutionshown) {
        require(v.text(Tcontrol::xedit) == inttostr(s.x) && v.text(Tcontrol::yedit) == inttostr(s.y), "the shown solution is the stored one");
        require(status == 9, "a shown solution says so");
        require(std::int64_t{s.A} * s.x + std::int64_t{s.B} * s.y == s.C, "the shown pair solves the equation");
        require(s.dx == s.B && std::int64_t{s.dy} == -std::int64_t{s.A}, "the step belongs to the equation");
    } else {
        require(v.text(Tcontrol::xedit).empty() && v.text(Tcontrol::yedit).empty(), "no solution, no output");
    }
    if (solved) {
        if (escaped)
            require(!s.solutionshown && status == 5, "an escaped error leaves the status line blank");
        else if (!s.solutionshown)
            require(status != 1 && status != 5 && status != 9, "a refused solve says why");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Tfakeview v;
    v.keepdrawlog = false;
    Tbytes in(data, size);
    v.actions.resetbtnClick(); // the first activation
    checkstate(v, false, false);

    while (!in.empty()) {
        bool solved = false;
        bool escaped = false;
        switch (in.next() % 10) {
        case 0:
            // On a focused push button, Enter or a plain mnemonic letter presses a button.
            v.pressed = Tcontrol::none;
            escaped = run([&] { v.type(std::string(1, character(in))); });
            solved = v.pressed == Tcontrol::gobtn;
            break;
        case 1: {
            std::string text;
            for (int n = in.next() % 12; n > 0; --n)
                text += character(in);
            const Tcontrol field = inputs[in.next() % inputs.size()];
            escaped = run([&] { v.paste(field, text); });
            break;
        }
        case 2:
            solved = true;
            escaped = run([&] { v.click(Tcontrol::gobtn); });
            break;
        case 3:
            escaped = run([&] { v.click(Tcontrol::resetbtn); });
            break;
        case 4:
        case 5: {
            const Tcontrol step = in.next() % 2 ? Tcontrol::upbtn : Tcontrol::downbtn;
            if (v.enabled(step))
                escaped = run([&] { v.click(step); });
            break;
        }
        case 6:
            escaped = run([&] { v.actions.resetbtnClick(); }); // back from the information window
            break;
        case 7:
            v.setactivecontrol(focusable[in.next() % focusable.size()]);
            break;
        case 8:
            v.actions.msgboxPaint();
            break;
        case 9:
            for (int n = in.next() % 10; n > 0; --n)
                escaped = run([&] { v.type(std::string(1, static_cast<char>('0' + in.next() % 10))); }) || escaped;
            break;
        }
        require(solved || !escaped || v.actions.state().solutionshown, "only a solve or a step lets an error escape");
        checkstate(v, solved, escaped);
    }
    return 0;
}
