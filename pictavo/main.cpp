#include "platform/forms/application.h"
#include "shell/form_main.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv);
    pictavo::FormMain form;
    form.Show();
    return app.exec();
}
