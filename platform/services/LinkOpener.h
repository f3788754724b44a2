#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hands an outside page to the system's browser. Every address passes one gate first, whoever
// opens it: a web address (http:// or https://, printable ASCII without blanks, at most 2,048
// bytes) or a page of the game's own shipped pages folder. Anything else is refused with a warning
// naming where it came from, so neither a setting nor a remote value can hand the system another
// scheme, a local file or something it would read as an option.
class LinkOpener {
public:
    static constexpr std::size_t kMaxAddressBytes = 2048;

    // `shippedPages`: the folder whose files may be opened as pages (data/pages/).
    explicit LinkOpener(std::filesystem::path shippedPages) : shippedPages_(std::move(shippedPages)) {}
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;
    virtual ~LinkOpener() = default;

    // Opens the address when the gate lets it through; `source` names where it came from (a
    // setting, a remote value) for the warning. Whether it was handed on.
    bool open(const std::string& address, std::string_view source);

    // Why a web address may not be opened; nothing when it may.
    static std::optional<std::string> webAddressFault(std::string_view address);
    // Why `page` is not a file inside the folder `folder` once links and ".." are resolved.
    static std::optional<std::string> pageFault(const std::filesystem::path& page, const std::filesystem::path& folder);
    // Why `address` (a web address or the absolute path of a shipped page) may not be opened.
    std::optional<std::string> fault(const std::string& address) const;

protected:
    // Hands an address that passed the gate to the system.
    virtual void launch(const std::string& address) = 0;

private:
    std::filesystem::path shippedPages_;
};

// The runs without a window (headless, pictures, tests): nothing is opened; the log says so and
// the addresses are kept, in order, for the tests to read.
class NoWindowLinkOpener final : public LinkOpener {
public:
    using LinkOpener::LinkOpener;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    void launch(const std::string& address) override;
    std::vector<std::string> opened_;
};

}  // namespace platform
