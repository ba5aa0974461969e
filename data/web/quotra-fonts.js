// The fonts of the windows' first frame, asked for as the page's head is
// read: by the time the page's program has started and drawn, they are
// here. A font is asked for as from another site, which a page opened from
// the disk cannot do (Chromium logs an error for each): there the style
// sheet brings them alone.
'use strict';

if (location.protocol !== 'file:') {
  for (const font of ['LiberationSans-Regular', 'LiberationSans-Bold', 'LiberationSans-BoldItalic']) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.as = 'font';
    link.type = 'font/woff2';
    link.crossOrigin = 'anonymous';
    link.href = `fonts/${font}.woff2`;
    document.head.append(link);
  }
}
