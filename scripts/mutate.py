#!/usr/bin/env python3
"""Plants realistic one-line faults in a copy of the source, one at a time,
builds the copy and runs the tests that should catch each, and prints which
were caught. A fault that survives is a hole in the tests, unless it is listed
as equivalent (it changes nothing a user or a test could observe).

  mutate.py SOURCE BUILD [NAME-SUBSTRING ...]

Runs through scripts/mutate.sh, which sets up the copy and the X server.
"""
import os
import subprocess
import sys
import time

# Test sets: a ctest name regex and where it runs (offscreen, xvfb or both).
SOLVER = (r"^(tst_checkedarith|tst_solveequation|tst_familywalk|tst_solverrandom|fuzz_solver_replay)$", "offscreen")
LOGIC = (r"^(tst_conversion|tst_statusline|tst_solveaction|tst_editactions|tst_keyfilter|tst_keyrules|tst_reporttext|tst_focusmemory|fuzz_conversion_replay|fuzz_interaction_replay)$", "offscreen")
WINDOWS = (r"^tst_", "both")  # every GUI test is a tst_ too; on Xvfb only the gui label runs
OUTSIDE = (r"^(environment|errorflood|windowclass|commandline|realinput|smallscreen)$", "both")
WAYLAND = (r"^wayland$", "offscreen")  # the check runs its own compositor

# name, file, the line as it is, the line with the fault, tests
MUTATIONS = [
    # The solver: its tie choice, its checks and its steps.
    ("first try takes only a larger remainder", "solver/solveequation.cpp", "if (sum <= rem) {", "if (sum < rem) {", SOLVER),
    ("second try takes only a larger remainder", "solver/solveequation.cpp", "if (L <= rem) {", "if (L < rem) {", SOLVER),
    ("third try takes only a larger remainder", "solver/solveequation.cpp", "if (S <= rem) {", "if (S < rem) {", SOLVER),
    ("fourth try takes only a larger remainder", "solver/solveequation.cpp", "if (D != 0 && D <= rem) {", "if (D != 0 && D < rem) {", SOLVER),
    ("L + S unchecked", "solver/solveequation.cpp", "const std::int32_t sum = checkedadd(L, S);", "const std::int32_t sum = L + S;", SOLVER),
    ("|C| unchecked", "solver/solveequation.cpp", "std::int32_t rem = checkedabs(C);", "std::int32_t rem = C < 0 ? -C : C;", SOLVER),
    ("quotient table of 43 slots", "solver/solveequation.cpp", "std::array<std::int32_t, 51>", "std::array<std::int32_t, 43>", SOLVER),
    ("last quotient left as it is", "solver/solveequation.cpp", "steps.quotients[steps.count] = 1;", "steps.quotients[steps.count] = steps.quotients[steps.count];", SOLVER),
    ("walks in the other order", "solver/solveequation.cpp", "walkdown(xs, ys, -S, L);\n    walkdown(xs, ys, S, -L);", "walkdown(xs, ys, S, -L);\n    walkdown(xs, ys, -S, L);", SOLVER),
    ("swap not undone", "solver/solveequation.cpp", "if (swapped)\n        std::swap(xs, ys);", "if (false)\n        std::swap(xs, ys);", SOLVER),
    ("sign of C not applied", "solver/solveequation.cpp", "if (negC) {", "if (negC && false) {", SOLVER),
    ("step dy = A", "solver/solveequation.cpp", "result.dy = checkedneg(A);", "result.dy = A;", SOLVER),
    ("product step's first multiplication unchecked", "solver/solveequation.cpp", "return trymul(slot1, c.rem, product) &&", "return ((product = slot1 * c.rem), true) &&", SOLVER),
    ("walk stops on a tie one turn later", "solver/familywalk.cpp", "return sum(t + 1) >= sum(t);", "return sum(t + 1) > sum(t);", SOLVER),
    ("walk's last test unchecked", "solver/familywalk.cpp", "if (turns != 0)\n        checktest(turns);", "if (false)\n        checktest(turns);", SOLVER),
    ("multiplication checked as an addition", "solver/checkedarith.h", "if (__builtin_mul_overflow(a, b, &result))\n        throwintegeroverflow();", "if (__builtin_add_overflow(a, b, &result))\n        throwintegeroverflow();", SOLVER),

    # The logic: conversion, key filter, actions, status line.
    ("a second sign after +", "interaction/conversion.cpp", "if (text.empty() || text.front() == '-')", "if (text.empty())", LOGIC),
    ("hex read as signed", "interaction/conversion.cpp", "wholenumber<std::uint32_t>(digits, 16)", "wholenumber<std::int32_t>(digits, 16)", LOGIC),
    ("tabs taken as blanks", "interaction/conversion.cpp", "while (!rest.empty() && rest.front() == ' ')", "while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\\t'))", LOGIC),
    ("minus anywhere", "interaction/mainactions.cpp", "(key == '-' && text.empty())", "(key == '-' && text.size() < 100)", LOGIC),
    ("arriving text filtered against the field as it was", "interaction/mainactions.cpp", "accepted.empty() ? view_.text(field) : std::string(before) + accepted + std::string(after)", "view_.text(field)", LOGIC),
    ("arriving text past the limit", "interaction/mainactions.cpp", "for (std::size_t at = 0; at < text.size() && room > 0;)", "for (std::size_t at = 0; at < text.size();)", LOGIC),
    ("Enter from B skips C", "interaction/mainactions.cpp", ": focused == Tcontrol::Bedit ? Tcontrol::Cedit", ": focused == Tcontrol::Bedit ? Tcontrol::gobtn", LOGIC),
    ("empty B reported as empty C", "interaction/mainactions.cpp", "{Tcontrol::Bedit, statusmessage::bmissing},", "{Tcontrol::Bedit, statusmessage::cmissing},", LOGIC),
    ("zero B sends the focus to A", "interaction/mainactions.cpp", "state_.A == 0 ? Tcontrol::aedit : Tcontrol::Bedit", "Tcontrol::aedit", LOGIC),
    ("solution found in green", "interaction/mainactions.cpp", "showstatus(statusmessage::solutionfound, clLime);", "showstatus(statusmessage::solutionfound, clGreen);", LOGIC),
    ("reset leaves the focus on B", "interaction/mainactions.cpp", "    view_.setactivecontrol(Tcontrol::aedit);\n}", "    view_.setactivecontrol(Tcontrol::Bedit);\n}", LOGIC),
    ("step stores x before y is checked", "interaction/mainactions.cpp", "    const std::int32_t x = op(state_.x, state_.dx);\n    const std::int32_t y = op(state_.y, state_.dy);\n    state_.x = x;", "    const std::int32_t x = op(state_.x, state_.dx);\n    state_.x = x;\n    const std::int32_t y = op(state_.y, state_.dy);", LOGIC),
    ("a step does not announce the new solution", "interaction/mainactions.cpp", "    view_.announcestatus();\n", "", LOGIC),
    ("a plain letter presses a disabled step button", "interaction/mainactions.cpp", "if (c.mnemonic && c.mnemonic == lower && view_.enabled(c.control))", "if (c.mnemonic && c.mnemonic == lower)", LOGIC),
    ("solution not spoken with its message", "interaction/mainactions.cpp", "if (status_.statusindex() == statusmessage::solutionfound && state_.solutionshown)", "if (false)", LOGIC),
    ("status index 0 recorded", "interaction/statusline.cpp", "if (index != 0 && index <= statustexts.size()) {", "if (index <= statustexts.size()) {", LOGIC),

    # The windows: what is drawn, focus, keys, the error report, the limits.
    ("banner letter B 2 px right", "interaction/design.h", "{'B', 210, clBlue},", "{'B', 212, clBlue},", WINDOWS),
    ("banner 3 px low", "interaction/design.h", "inline constexpr int bannertop = 20;", "inline constexpr int bannertop = 23;", WINDOWS),
    ("banner a point smaller", "interaction/design.h", "inline constexpr int bannerpoints = 20;", "inline constexpr int bannerpoints = 19;", WINDOWS),
    ("info caption in white", "interaction/design.h", "designfont::infobutton, clYellow, \"&info\",", "designfont::infobutton, clWhite, \"&info\",", WINDOWS),
    ("x label in blue", "interaction/design.h", "designfont::label, clRed, \"x\",", "designfont::label, clBlue, \"x\",", WINDOWS),
    ("arrows swapped", "interaction/arrowpicture.h", "stepbutton == Tcontrol::upbtn ? Tarrowdirection::up : Tarrowdirection::down", "stepbutton == Tcontrol::upbtn ? Tarrowdirection::down : Tarrowdirection::up", WINDOWS),
    ("help text in red", "interaction/design.h", "designfont::helptext, clMaroon, \"help text\"", "designfont::helptext, clRed, \"help text\"", WINDOWS),
    ("help text at 13 px", "interaction/design.h", "inline constexpr Tfont helptext{Tfontface::serif, 17};", "inline constexpr Tfont helptext{Tfontface::serif, 13};", WINDOWS),
    ("status text at 13 px", "ui/paintbox.cpp", "painter.setFont(font());", "painter.setFont([f = font()]() mutable { f.setPixelSize(13); return f; }());", WINDOWS),
    ("centred by the width in place of the height", "ui/Unit1.cpp", "std::max(0, (screen.height() - outer.height()) / 2)", "std::max(0, (screen.width() - outer.height()) / 2)", WINDOWS),
    ("focus by code does not select", "ui/Unit1_view.cpp", "w->setFocus(Qt::TabFocusReason);", "w->setFocus(Qt::OtherFocusReason);", WINDOWS),
    ("Enter on a button ignored", "interaction/mainactions.cpp", "    if (key == enter)\n        return {true, focused};", "    if (key == '\\n')\n        return {true, focused};", LOGIC),
    ("full stop after a full stop", "interaction/errorreport.cpp", "static_cast<unsigned char>(text.back()) > '.'", "static_cast<unsigned char>(text.back()) >= '.'", WINDOWS),
    ("user's text not isolated", "interaction/errorreport.cpp", "    if (canturn)\n", "    if (canturn && shown.empty())\n", WINDOWS),
    ("plain text isolated too", "interaction/errorreport.cpp", "    if (canturn)\n", "    if (canturn || !shown.empty())\n", WINDOWS),
    ("NUL shown as itself", "interaction/errorreport.cpp", "return utf8(0x2400 + character);", "return {};", WINDOWS),
    ("format characters shown as themselves", "interaction/errorreport.cpp", "    if (isformatcharacter(character))\n        return formatstandin(character);", "", WINDOWS),
    ("an overlong sequence read as a character", "interaction/utf8.cpp", "if (u < least || (u >= 0xd800", "if ((u >= 0xd800", WINDOWS),
    ("limit may split a character", "interaction/keys.cpp", "    while (prefix > 0 && continuation(after, prefix))\n        --prefix;", "", WINDOWS),
    ("limit may split a character at the end", "interaction/keys.cpp", "    while (suffix > 0 && continuation(after, after.size() - suffix))\n        --suffix;", "", WINDOWS),
    ("code writes limited", "ui/inputedit.cpp", "    if (bypassed_)\n        return Acceptable;", "", WINDOWS),
    ("return from help not counted", "interaction/focusmemory.h", "if (window == Twindow::none || window == last_)", "if (window == Twindow::none || window == last_ || last_ != Twindow::none)", WINDOWS),
    ("Esc does not close help", "ui/Unit2.cpp", "static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape", "static_cast<QKeyEvent *>(event)->key() == Qt::Key_F24", WINDOWS),
    ("status name not announced", "ui/paintbox.cpp", "    emit announced(text);", "", WINDOWS),
    ("input fields take an input method", "ui/inputedit.cpp", "    setAttribute(Qt::WA_InputMethodEnabled, false);", "", WINDOWS),
    ("Enter without text types nothing", "interaction/keys.cpp", "    case Tnamedkey::enter:\n        return '\\r';", "    case Tnamedkey::enter:\n        return 0;", WINDOWS),
    ("double click selects a word", "ui/Unit1_keys.cpp", "            field->selectAll();\n            return true;", "            (void)field;", WINDOWS),
    ("menu keeps its shortcut labels", "ui/inputedit.cpp", "action->setText(action->text().section(QLatin1Char('\\t'), 0, 0));", "(void)action;", WINDOWS),
    ("help window on the primary screen", "ui/Unit2.cpp", "screen->geometry().topLeft() + QPoint(200, 65)", "QPoint(200, 65)", WINDOWS),
    ("arrows smoothed when enlarged", "ui/arrowpicture.cpp", "Qt::FastTransformation", "Qt::SmoothTransformation", WINDOWS),
    ("arrows given at their own size only", "ui/arrowpicture.cpp", "QPixmap shown = size == picture_.size()", "QPixmap shown = true", WINDOWS),
    ("help window kept on the screen by its title bar only", "ui/Unit2.cpp", "(outer.height() <= area.height() ? outer.height() : titlebar)", "titlebar", WINDOWS),
    ("layout mirrored by -reverse", "desktop/startup.cpp", "    QGuiApplication::setLayoutDirection(Qt::LeftToRight);\n", "", WINDOWS),

    # What happens from outside: the command line, the environment, floods.
    ("version without its number", "desktop/commandline.cpp", "programname() + QLatin1Char(' ') + QString::fromLatin1(quotraversion.data(), static_cast<qsizetype>(quotraversion.size()))", "programname()", OUTSIDE),
    ("session bus autolaunched", "desktop/linux/sessionbus.cpp", "    qputenv(\"DBUS_SESSION_BUS_ADDRESS\", \"disabled:\");", "", OUTSIDE),
    ("destroyed window keeps the program", "desktop/linux/x11windowloss.cpp", "if (destroyed != 0 && destroyed == window_->winId())", "if (destroyed != 0 && destroyed == window_->winId() + 1)", OUTSIDE),
    ("destroyed help window keeps the main window blocked", "desktop/linux/platform.cpp", "infoform.windowlost();", "(void)infoform;", OUTSIDE),
    ("missing fonts not reported", "desktop/main.cpp", "    quotra::reportmissingfonts();\n", "", OUTSIDE),
    ("a compositor's maximise not survived", "desktop/maximiserefusal.cpp", "                handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));", "                (void)handle;", WAYLAND),
    ("activation after an error box not asked again", "ui/activationguard.cpp", "            guarded->windowHandle()->requestActivate();", "            (void)guarded;", OUTSIDE),
]

# Faults that change nothing observable, and why.
EQUIVALENT = {
    "walks in the other order": "|x| + |y| is convex along the family, so from any start at most one of the two "
    "directions lowers it: whichever walk runs first, the one that moves reaches the same point",
}


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw).returncode == 0


def main():
    source, build = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3:]
    caught, survived, broken = [], [], []
    for name, path, before, after, (tests, where) in MUTATIONS:
        if wanted and not any(w in name for w in wanted):
            continue
        file = os.path.join(source, path)
        with open(file, encoding="utf-8") as f:
            text = f.read()
        if text.count(before) != 1:
            broken.append(f"{name}: the line to change is not found once in {path}")
            continue
        start = time.monotonic()
        try:
            with open(file, "w", encoding="utf-8") as f:
                f.write(text.replace(before, after))
            if not run(["cmake", "--build", build, "--parallel", str(os.cpu_count())]):
                verdict = "caught (does not build)"
            else:
                ok = True
                if where in ("offscreen", "both"):
                    ok = run(["ctest", "--test-dir", build, "-R", tests, "--parallel", str(os.cpu_count()),
                              "--timeout", "120"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
                if ok and where in ("xvfb", "both"):
                    ok = run(["ctest", "--test-dir", build, "-R", tests, "-L", "gui", "--timeout", "120"],
                             env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
                verdict = "survived" if ok else "caught"
        finally:
            with open(file, "w", encoding="utf-8") as f:
                f.write(text)
        print(f"{verdict:<24} {name}  ({time.monotonic() - start:.0f} s)", flush=True)
        (survived if verdict == "survived" else caught).append(name)
    run(["cmake", "--build", build, "--parallel", str(os.cpu_count())])

    real = [s for s in survived if s not in EQUIVALENT]
    print()
    print(f"mutate: {len(caught)} caught of {len(caught) + len(survived)} planted")
    for s in survived:
        print(f"  survived: {s}" + (f" (equivalent: {EQUIVALENT[s]})" if s in EQUIVALENT else ""))
    for b in broken:
        print(f"  not planted: {b}")
    return 1 if real or broken else 0


if __name__ == "__main__":
    sys.exit(main())
