// Brevio: a small SSTV terminal on the engine library in its program folder.

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/terminal.h"
#include "platform/forms/system.h"
#include "platform/forms/termination_signals.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv);
    const forms::TerminationSignals closeOnTermination;
    brevio::BrevioMain window;
    brevio::Engine engine(forms::App::Path());
    brevio::Terminal terminal(window, engine);
    window.Show();
    if (terminal.ended()) {
        return 1;
    }
    return app.exec() == 0 && !terminal.ended() ? 0 : 1;
}
