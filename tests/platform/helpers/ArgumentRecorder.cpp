// Test helper standing in for xdg-open: writes each argument on its own line into the
// file named by $ARGUMENT_RECORD_FILE (written to a temporary name, then renamed, so a
// reader never sees half of it).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* target = std::getenv("ARGUMENT_RECORD_FILE");
  if (target == nullptr) return 2;
  const std::string temporary = std::string(target) + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return 1;
  for (int i = 1; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
  if (std::fclose(file) != 0) return 1;
  return std::rename(temporary.c_str(), target) == 0 ? 0 : 1;
}
