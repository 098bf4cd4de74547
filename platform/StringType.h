#pragma once

#include <QString>

// The program's text type: UTF-16, as the window's texts are. A string literal in UTF-8
// converts to it.
using String = QString;
