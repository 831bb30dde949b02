#pragma once

namespace warehouse {
// Creates the start-up instances of the area's forms in their creation order, sets their global
// variables and registers them (modules by global name, dialogs by class name).
void registerForms();
} // namespace warehouse
