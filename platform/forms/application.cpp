#include "platform/forms/application.h"

#include <QApplication>

namespace forms {

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}
Application::~Application() = default;

int Application::exec() { return QApplication::exec(); }
void Application::quit() { QApplication::quit(); }

} // namespace forms
