#pragma once
// A directory whose elements are its entries: setting its FileName reads the
// whole subtree at once. Links to directories are listed as entries but not
// followed, and the listing stays on the file system of the directory it
// starts from, so a link cycle or a drive mapped onto "/" cannot make it
// read without end or read the whole machine.
#include "framework/files/fileelement.h"

#include <sys/types.h>

namespace framework {

class TDirectoryElement : public TFileElement {
    VARDO_CLASS(TDirectoryElement, TFileElement)
public:
    bool GetDirOnly() const { return dirOnly_; }
    void SetDirOnly(bool dirOnly) { dirOnly_ = dirOnly; }
    // Lists the directory, unless the element is an entry of another
    // directory element or the name is the same in any letter case.
    void SetFileName(const QString& fileName) override;

private:
    void List(dev_t device);

    bool dirOnly_ = false;
};

} // namespace framework
