#pragma once
// The GL driver (Mesa) keeps allocations it never frees at exit, and the leak checker
// would blame the test process for them. A process that opened a GL context calls this
// and skips only that exit-time check; address and undefined-behaviour checks still run
// throughout, and processes that never touch GL keep the leak check.
namespace render_test {

void OpenedGlContext();

}  // namespace render_test
