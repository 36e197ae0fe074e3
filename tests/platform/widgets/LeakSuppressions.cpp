// fontconfig (Debian 12) loses a few bytes while it parses its configuration; the leak
// checker would otherwise fail every suite that looks up a system font.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
