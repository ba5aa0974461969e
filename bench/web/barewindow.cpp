// The floor of the page's start-up: a bare Qt Widgets window with one label,
// the size of Quotra's main window, built with the same Qt for WebAssembly
// and loaded by the same page as Quotra, which it tells of its first picture
// as Quotra does.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <emscripten/val.h>

namespace {

class Tfirstpaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !told_) {
            told_ = true;
            const emscripten::val page = emscripten::val::global("quotraPage");
            if (!page.isUndefined())
                page.call<void>("shown");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool told_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("label")));
    // As large as Quotra's main window, so that both put as many pixels on the
    // page: what that costs is the browser's and Qt's, not Quotra's.
    window.setFixedSize(553, 390);
    window.installEventFilter(new Tfirstpaint(&window));
    // At its own size, as Quotra's windows are shown (show() would fill the page).
    window.setVisible(true);
    return app.exec();
}
