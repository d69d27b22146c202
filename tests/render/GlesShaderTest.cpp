// The renderer's programs must also build for phones (OpenGL ES 3.0). Needs a display
// that offers an ES 3.0 context (Mesa does, under xvfb-run too); skipped without one.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GlProgram.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/render/GlLeakCheck.h"

using namespace engine;

// This one context has to accept the source of five program kinds, so a construct that only
// desktop GL takes makes Build return null, and the failure names the kind by number.
TEST(GlesShaders, EveryProgramBuildsForOpenGlEs3) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("es test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  // The attributes are global to SDL; without this reset a window opened later in the same process
  // would also ask for an ES context.
  SDL_GL_ResetAttributes();
  if (context == nullptr) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no OpenGL ES 3.0 context";
  }
  render_test::OpenedGlContext();
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // lets 3.1 or 3.2 pass too.
  EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
  for (ShaderProgramKind kind : {ShaderProgramKind::Lit, ShaderProgramKind::Unlit, ShaderProgramKind::Depth,
                                 ShaderProgramKind::Sky, ShaderProgramKind::Projector})
    EXPECT_NE(GlProgram::Build(kind, ShaderDialect::Es3), nullptr) << "program " << static_cast<int>(kind);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
