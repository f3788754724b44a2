#pragma once
#include <memory>
#include <string>

#include "platform/services/LinkOpener.h"

namespace platform {

// The desktop window's opener: the system's `xdg-open` started directly (no shell; the address is
// its one argument), never waited for on the main thread. A thread of its own reaps each child
// and warns, naming the address, when it could not open the page.
class XdgLinkOpener final : public LinkOpener {
public:
    // `program` is looked up on PATH; tests give another.
    explicit XdgLinkOpener(std::filesystem::path shippedPages, std::string program = "xdg-open");
    // Children still running are reaped by their threads; from here on those stay silent.
    ~XdgLinkOpener() override;

private:
    void launch(const std::string& address) override;

    struct Reapers;
    std::shared_ptr<Reapers> reapers_;
    std::string program_;
};

}  // namespace platform
