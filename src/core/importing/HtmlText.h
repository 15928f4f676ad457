// The text a reader sees in a fragment of HTML: tags gone, character references resolved.
#pragma once

#include <QString>

namespace importing {

// A tag that breaks a line (<br>, <p>...) leaves a blank; any other tag leaves nothing.
// Character references (&amp;, &aacute;, &#233;, &#xE9;) become their characters; an
// unknown one stays as written.
QString htmlToText(const QString &html);

} // namespace importing
