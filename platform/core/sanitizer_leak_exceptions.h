#pragma once
// Under LeakSanitizer (the build's CHRONEL_SANITIZE option): what cairo, fontconfig, Pango,
// HarfBuzz and GLib allocate and keep to the end of the process (fontconfig's configuration and
// pattern caches, cairo's font caches, GLib's type system) is not a leak of ours, and fails every
// program that printed a PDF. LeakSanitizer asks the program for this list of exceptions; the
// code that loads or links the PDF printer includes this header, a weak definition, so one is
// kept however many sources include it.

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((weak, visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libcairo.so\n"
           "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n";
}

// Without the table of exceptions used at exit, which would add lines to a program's standard
// error that its tests read.
extern "C" __attribute__((weak, visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
