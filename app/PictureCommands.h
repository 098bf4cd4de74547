#pragma once

#include "StringType.h"

#include <system_error>

// The commands of the drawing surface's menu, which keep the picture that the lessons drew.
// Both do nothing while there is no picture yet (their menu items are disabled until then).

// Asks where to save the picture (the desktop's file dialog, "graf.png" in the user's
// pictures folder proposed at first, the last choice after that) and saves it there as a
// PNG file, pixel for pixel. The course waits while the dialog is open and goes on after.
// A write that fails is reported in Czech and changes nothing: the picture stays, and a
// file already under that name stays as it was.
void SaveSurfacePicture();

// Puts the picture on the clipboard.
void CopySurfacePicture();

// The report of a picture that could not be saved as `fileName`, and why.
String SaveFailureMessage(const String& fileName, std::error_code reason);
