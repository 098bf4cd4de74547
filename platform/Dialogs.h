#pragma once

#include "Object.h"
#include "StringType.h"

#include <functional>
#include <optional>

class TForm;
class TSaveDialog;

// Asks the user for the name of a file to save, in the desktop's own file dialog where
// there is one (else the toolkit's): it opens in InitialDir with FileName proposed, shows
// the files that Filter names ("Obrázek PNG (*.png)"), adds DefaultExt to a name typed
// without one and asks before it replaces a file. While it is open every window of the
// program waits for it: none takes input, and no timer ticks until it has closed.
class TSaveDialog : public TObject {
  public:
    explicit TSaveDialog(TForm& owner);

    String Title;
    String InitialDir;
    String FileName; // the name proposed, then the name chosen
    String Filter;
    String DefaultExt;

    // Shows the dialog and waits for it. True with the full name in FileName when the user
    // has chosen a file; false, with FileName as it was, when the user has cancelled.
    bool Execute();

  private:
    TForm& owner_;
};

// Asks the user for an existing file to open, as TSaveDialog asks for one to save; the
// window's timers wait the same way.
class TOpenDialog : public TObject {
  public:
    explicit TOpenDialog(TForm& owner);

    String Title;
    String InitialDir;
    String FileName; // the name chosen
    String Filter;

    // Shows the dialog and waits for it: true with the full name in FileName when the user
    // has chosen a file, false when the user has cancelled.
    bool Execute();

  private:
    TForm& owner_;
};

// What answers a save dialog in place of the user: a chosen name, or nullopt for cancel.
// The dialog's timers are held while it runs, as they are for the desktop's dialog.
using SaveFileNamePrompt = std::function<std::optional<String>(const TSaveDialog& dialog)>;
// Puts `prompt` in place of the desktop's dialog for every save dialog (tests); an empty
// prompt puts the desktop's dialog back.
void SetSaveFileNamePrompt(SaveFileNamePrompt prompt);

// What answers an open dialog in place of the user (tests); an empty one puts the
// desktop's dialog back.
using OpenFileNamePrompt = std::function<std::optional<String>(const TOpenDialog& dialog)>;
void SetOpenFileNamePrompt(OpenFileNamePrompt prompt);

// The folder for the program's own data (under the freedesktop data folder on Linux, the
// user's roaming application data on Windows), made when it is missing; the system's
// standard paths name it from the program's name.
String ProgramDataFolder();
// Puts the program's data folder elsewhere (tests, in their temporary folder); an empty
// name gives the system's own back.
void SetProgramDataFolder(const String& folder);

// The user's folder for documents, as the desktop names it; the home folder where there is
// none.
String UserDocumentsFolder();

// The user's folder for pictures, as the desktop names it; the home folder where there is
// none.
String UserPicturesFolder();
