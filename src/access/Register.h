#pragma once

namespace accesslock {
// The login form (first of the creation order, the main window) and the change-password form
// (third, after the start menu) are created separately so the program keeps that order.
void registerLoginForm();
void registerChangePasswordForm();
// Both, for the tests of this area.
void registerForms();
} // namespace accesslock
