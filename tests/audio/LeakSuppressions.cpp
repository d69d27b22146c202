// libsndfile's Ogg reader leaves libvorbis's stream info allocated when sf_open_virtual
// fails on a cut-off file; the broken-file tests open such files on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbis.so\n"; }
