//# allFunctionsCalledOnLoad
// Most of the runtime's functions run as the page starts. Compiled at once
// with the script, in a browser that takes this hint (Chromium), none of them
// is parsed a second time on its first call, before the first frame. Any
// other browser reads a comment.
