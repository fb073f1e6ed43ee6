#include "XLottieJson.h"

#include <algorithm>

qsizetype XLottieJson::tooDeepAt(const QByteArray &json, int maxNesting)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            if (++depth > maxNesting)
                return i;
            break;
        case '}':
        case ']':
            // Unbalanced closing brackets are the parser's to refuse.
            depth = std::max(depth - 1, 0);
            break;
        default:
            break;
        }
    }
    return -1;
}
