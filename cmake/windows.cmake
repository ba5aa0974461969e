# What the Windows program and its installer must agree on, given to both:
# the name of the mutex the program holds while it runs, by which the
# installer and the uninstaller see that it runs (the program gets it as
# QUOTRA_MUTEX_NAME, desktop/CMakeLists.txt; the installer's script is
# configured with it, data/windows/package.cmake).
set(QUOTRA_MUTEX_NAME QuotraRunning)
