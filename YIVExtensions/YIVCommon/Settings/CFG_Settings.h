#pragma once

// The syntax characters of a settings file, one byte each. In a record handed to
// CfgConfig::CFG_SetChangedSettings a zero character means "keep the current one", and so
// does a 1 in mRemoveGroupSpaces; the characters are therefore never zero.
struct CFG_Settings {
    char mComment1;               // "/" counts only doubled ("//")
    char mComment2;
    char mGroupNameStart;
    char mGroupNameEnd;
    char mEntryEquals;
    char mDoubleQuote;
    char mMultipleValueSeparator;
    char mEscapeSequence;         // kept and logged; nothing interprets it
    char mRemoveGroupSpaces;      // non-zero: blanks directly inside a heading's brackets go
};
