#include "text_limit.h"

#include <algorithm>

namespace platform {

QString textThatFits(const QString& pasted, qsizetype length, qsizetype selected) {
    const qsizetype room = std::max<qsizetype>(0, textBoxLimit - (length - selected));
    if (pasted.size() <= room)
        return pasted;
    qsizetype kept = room;
    if (kept > 0 && pasted.at(kept - 1).isHighSurrogate() && pasted.at(kept).isLowSurrogate())
        --kept;
    return pasted.left(kept);
}

bool UndoBudget::forgetBefore(qsizetype selected, qsizetype inserted) {
    const qsizetype cost = selected + inserted;
    if (spent_ + cost > budget) {
        spent_ = cost;
        return true;
    }
    spent_ += cost;
    return false;
}

} // namespace platform
