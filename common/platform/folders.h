#pragma once
// Where the programs find and write their files.
//
// AppFolder holds the shipped files (VEMA.INI, VEMA.DSC, DAT/, GIF/ ...) and may
// be read-only. Every file a program writes goes to the user folder instead,
// and a file is read from the user folder first when it is there, so an
// installed program works and a catalog update of the install still reaches
// files the user never changed.
//
// File names may be written with "\" or "/" and in any letter case
// ("DAT\OTHFREQ.DAT", "Dat\OthFreq.Dat"); each component is found without
// regard to letter case.
#include <QString>

namespace vema::platform {

class Folders {
public:
    // Folder of the executable, with a trailing "/". Set once at start-up;
    // tests set it to their fixture folder.
    static QString appFolder();
    static void setAppFolder(const QString &folder);

    // The per-user folder of this program, with a trailing "/": the environment
    // variable VEMA_USER_DIR when set, else <data location>/corvane/<program>/.
    static QString userFolder();
    static void setUserFolder(const QString &folder);

    // The maker's common files folder (no trailing separator): the registry
    // store value "Path" of "Software\Corvane\Common Files" when set, else the
    // build default, else "<AppFolder>Common Files".
    static QString commonFilesFolder();

    // Finds `relative` below `base` without regard to case: exact spelling
    // first, then any spelling. Returns the existing path, or an empty string.
    static QString resolveExisting(const QString &base, const QString &relative);
    // Like resolveExisting, but for a file that may not exist yet: the folders
    // that exist are matched without regard to case, the rest keeps the spelling given.
    static QString resolve(const QString &base, const QString &relative);

    // A file of the program folder to read: the user's copy when present,
    // else the shipped one; empty when neither exists.
    static QString findAppFile(const QString &relative);
    // Where to write a file of the program folder (the user's copy; its
    // folders are created).
    static QString writableAppFile(const QString &relative);

    // A picture of the GIF folder, for a name taken from data or settings:
    // only a plain file name is accepted, and the result stays in GIF/.
    // Empty when the name is unsafe or no such picture exists.
    static QString pictureFile(const QString &name);
};

} // namespace vema::platform
