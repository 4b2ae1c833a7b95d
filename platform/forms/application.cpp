#include "platform/forms/application.h"

#include <QApplication>

#include "platform/forms/event_dispatch.h"

namespace forms {

namespace {
int gEventNesting = 0;

// Every event the window system delivers is an entry: no failure of a handler it raises passes
// into Qt's own code.
class EntryApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const detail::Entry entry;
        ++gEventNesting;
        struct Leave {
            ~Leave() { --gEventNesting; }
        } leave;
        return QApplication::notify(receiver, event);
    }
};
} // namespace

int detail::eventNesting() { return gEventNesting; }

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    EntryApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}
Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }
void Application::quit() { QApplication::quit(); }

} // namespace forms
