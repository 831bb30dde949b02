#pragma once
// Program start: every form of the program is created once, in the creation order, into its global
// variable and the form registry; the login form comes first and is the main window.
#include <functional>

namespace app {
// endRun is called when the user leaves the login form or the start menu.
void createForms(const std::function<void()> &endRun);
// Destroys the start-up instances before the application object goes.
void destroyForms();
} // namespace app
