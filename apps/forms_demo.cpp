#include "platform/forms/application.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv);
    return app.exec();
}
