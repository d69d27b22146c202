/*
 * Exits with the parser's code if one is set, even 0; otherwise runs the game.
 */
#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  return app::RunGame(parsed.options);
}
