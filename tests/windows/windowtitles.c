/* Prints the title of every visible top-level window of the Wine desktop,
   one a line in UTF-8: what the checks cannot read from the desktop's X
   window, inside which Wine draws them all. */
#include <stdio.h>
#include <windows.h>

static BOOL CALLBACK printtitle(HWND window, LPARAM unused)
{
    (void)unused;
    wchar_t title[512];
    char utf8[2048];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
        WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, NULL, NULL) > 0) {
        fwrite(utf8, 1, strlen(utf8), stdout);
        fputc('\n', stdout);
    }
    return TRUE;
}

int main(void)
{
    EnumWindows(printtitle, 0);
    return 0;
}
