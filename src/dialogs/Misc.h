#pragma once
#include <QString>

// TMisc: class operations shared by every area.
class TMisc
{
public:
    // Hands a file path, web address or mail address to the user's default application. Callers may
    // enclose the target in double quotes; one enclosing pair is removed. Nothing is reported back.
    static void Open(const QString &target);
};
