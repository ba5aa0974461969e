// Quotra in the browser: the two windows and the error report made of the
// page's own elements (index.html), over the same actions as on the desktop.
// Every event of the page that the windows listen to reaches quotraevent,
// which hands it to the window it belongs to.

#include "interaction/controls.h"
#include "interaction/focusmemory.h"
#include "webui/Unit1.h"
#include "webui/Unit2.h"
#include "webui/dom.h"
#include "webui/errorreport.h"
#include "webui/keypress.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>

namespace quotra {

namespace {

using dom::val;

struct Tprogram {
    TForm1 Form1;
    Tinfoform infoform;
    // The program's window that last had the focus. The error report is
    // none of them, and the focus leaving the page does not change it.
    Tfocusmemory focus;
    bool ended = false;
};

std::unique_ptr<Tprogram> program;

Twindow windowof(const val &element)
{
    if (element.isNull() || element.isUndefined() || element["closest"].isUndefined())
        return Twindow::none;
    const std::string id = dom::id(element.call<val>("closest", std::string(".window")));
    return id == "Form1" ? Twindow::main : id == "infoform" ? Twindow::info : Twindow::none;
}

// The window that is up over the main window, which alone takes the
// keyboard: its one control.
val modalcontrol()
{
    if (errorreportshown())
        return dom::byid("errorok");
    if (program->infoform.visible())
        return dom::byid("Memo1");
    return val::null();
}

// The focus cannot stay in the main window while a window is up over it (a
// screen reader's browse mode may move it there): it goes back up.
void focusin(const val &event)
{
    const Twindow modal = program->infoform.visible() ? Twindow::info : Twindow::none;
    const Twindow window = windowof(event["target"]);
    const val up = modalcontrol();
    if (window == Twindow::main && !up.isNull()) {
        up.call<void>("focus");
        return;
    }
    if (program->focus.enter(window, modal) && program->focus.last() == Twindow::main)
        program->Form1.activate();
}

// Closing the main window ends the program, and the page says so.
void end()
{
    program->ended = true;
    program->infoform.hide();
    val::global("quotraPage").call<void>("ended");
}

void keydown(const val &event)
{
    const std::string key = event["key"].as<std::string>();
    // Tab stays in the window that is up: its one control. The main window
    // is disabled beneath it, its mnemonics with it, and the browser gets no
    // Alt+letter either (Firefox's Alt+S would open its History menu over it).
    if (!modalcontrol().isNull() && (key == "Tab" || ismnemonickey(keypressof(event)))) {
        event.call<void>("preventDefault");
        return;
    }
    if (errorreportshown()) {
        // Enter or Esc answers the box, wherever in it the focus is.
        if (key == "Enter" || key == "Escape") {
            event.call<void>("preventDefault");
            closeerrorreport();
        }
        return;
    }
    if (program->infoform.visible())
        program->infoform.keydown(event);
    else
        program->Form1.keydown(event);
}

// A press on a window's background, a caption, the banner or the status
// area keeps the focus where it is, as on the desktop, where only controls
// take it; so does a click on a field's label, which a browser would pass on
// to the field.
void keepfocus(const val &event)
{
    const val target = event["target"];
    const std::string type = dom::text(event["type"]);
    if (type == "mousedown" ? target.call<val>("closest", std::string("input, button, textarea")).isNull()
                            : !target.call<val>("closest", std::string("label")).isNull())
        event.call<void>("preventDefault");
}

void quotraevent(val event)
{
    if (!program || program->ended)
        return;
    const std::string type = event["type"].as<std::string>();
    const std::string target = dom::id(event["currentTarget"]);
    // The main window is disabled while a window is up over it: it takes no
    // click and no text. (It is not made inert: a screen reader that finds
    // the window it was reading gone from the page, as inert takes it, keeps
    // the gone parts and reads past them.)
    if (type != "keydown" && type != "focusin" && type != "resize" && type != "change" &&
        !modalcontrol().isNull() && windowof(event["currentTarget"]) == Twindow::main) {
        if (event["cancelable"].as<bool>())
            event.call<void>("preventDefault");
        return;
    }
    if ((type == "mousedown" || type == "click") && (target == "Form1" || target == "infoform"))
        keepfocus(event);
    else if (type == "keydown")
        keydown(event);
    else if (type == "focusin")
        focusin(event);
    else if (type == "beforeinput")
        program->Form1.beforeinput(event);
    else if (type == "input")
        program->Form1.input(event);
    else if (type == "compositionstart" || type == "compositionend")
        program->Form1.composition(event);
    else if (type == "dblclick")
        program->Form1.doubleclick(event);
    else if (type == "mousedown")
        program->Form1.mousedown(event);
    else if (type == "resize" || type == "change")
        program->Form1.repaint();
    else if (type == "click" && target == "Form1close")
        end();
    else if (type == "click" && target == "errorok")
        closeerrorreport();
    else if (type == "click" && target == "infoformclose")
        program->infoform.hide();
    else if (type == "click")
        program->Form1.click(event);
}

// The page as the windows' state has it, a moment after their focus moved
// (quotraPage.settlelater): the windows that are down gone from the page.
// Gone with the focus's move, the page would tell a screen reader first that
// the element it was at has gone, and then of the focus it has taken, which
// the reader then does not announce.
void settle()
{
    if (!program)
        return;
    program->infoform.settle();
    settleerrorreport();
}

// A font of the page's that comes after the start (the page tells): the
// status area is drawn again in it.
void fontcame(val)
{
    if (program && !program->ended)
        program->Form1.repaint();
}

void listentopage()
{
    val document = dom::document();
    dom::listen(document, "keydown", true);
    dom::listen(document, "focusin");
    for (const Tcontrolinfo &c : controls) {
        val e = dom::byid(c.name);
        switch (c.kind) {
        case Tcontrolkind::inputfield:
            for (const char *type : {"beforeinput", "input", "compositionstart", "compositionend", "dblclick"})
                dom::listen(e, type);
            break;
        case Tcontrolkind::outputfield:
            dom::listen(e, "dblclick");
            break;
        case Tcontrolkind::stepbutton:
        case Tcontrolkind::pushbutton:
            dom::listen(e, "click");
            dom::listen(e, "mousedown");
            break;
        default:
            break;
        }
    }
    for (const char *window : {"Form1", "infoform"}) {
        dom::listen(dom::byid(window), "mousedown");
        dom::listen(dom::byid(window), "click");
    }
    dom::listen(dom::byid("Form1close"), "click");
    dom::listen(dom::byid("infoformclose"), "click");
    dom::listen(dom::byid("errorok"), "click");
    // Zoom changes the device pixel ratio with a resize (the status area
    // listens for a change of the ratio itself too); a phone's keyboard that
    // lies over the page resizes only the part of it seen, and the page may
    // scale the windows down for it.
    dom::listen(dom::window(), "resize");
    if (const val seen = dom::window()["visualViewport"]; !seen.isUndefined() && !seen.isNull())
        dom::listen(seen, "resize");
}

} // namespace

// The program's start, which the page calls once the runtime is up: there
// is no main(), since a main() that returns would end in exit(), which
// unwinds by a thrown exception before the first frame for nothing.
void quotrastart()
{
    program = std::make_unique<Tprogram>();
    // The program moves the focus into the information window itself: a
    // browser whose window is not focused sends no focus event for it.
    program->Form1.oninfo = [] {
        program->infoform.show();
        static_cast<void>(program->focus.enter(Twindow::info, Twindow::info));
    };
    // The return from the information window: the main window's activation,
    // before the focus is back in it, so that the focus lands in A at once.
    program->infoform.onhide = [] {
        if (program->ended)
            return;
        if (program->focus.enter(Twindow::main))
            program->Form1.activate();
    };
    listentopage();
    // The windows show (a hidden field takes no focus), and the window opens
    // with the focus on the first input field; its arrival there is the
    // first activation, which resets the window, before the first frame.
    val::global("quotraPage").call<void>("shown");
    if (program->focus.enter(Twindow::main))
        program->Form1.activate();
}

} // namespace quotra

EMSCRIPTEN_BINDINGS(quotra)
{
    emscripten::function("quotrastart", &quotra::quotrastart);
    emscripten::function("quotraevent", &quotra::quotraevent);
    emscripten::function("quotrafontcame", &quotra::fontcame);
    emscripten::function("quotrasettle", &quotra::settle);
}
