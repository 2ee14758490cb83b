#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace plume {

/// The ranking service, served on this machine for a game that is given no real one. It speaks
/// the service's protocol over real HTTPS on 127.0.0.1 alone, with a certificate made at start
/// that only the client handed `AuthorityFile()` trusts; it keeps its rows in SQLite in the
/// player's folder, answers the best 200 of a board, and invents no players. Like the real
/// service it decrypts and checks the device record of every request, and answers a malformed
/// request with a failure code.
class RankingStandIn {
public:
    /// The most rows that a list holds.
    static constexpr std::size_t kListLength = 200;

    /// Serves from a thread of its own, at once. The key is the 8 characters shared with the
    /// client. Writes the authority's certificate to "ranking_authority.pem" and the rows to
    /// "ranking.db" in the folder. Throws `DataError` for a key of another length, and
    /// `std::runtime_error` if it cannot start.
    RankingStandIn(const std::filesystem::path& folder, std::string key);
    RankingStandIn(const RankingStandIn&) = delete;
    RankingStandIn& operator=(const RankingStandIn&) = delete;
    /// Stops serving; a request that is being answered is finished first.
    ~RankingStandIn();

    /// "https://127.0.0.1:PORT", without a "/" at the end.
    const std::string& Url() const;
    /// The PEM file of the authority that signed the server's certificate.
    const std::filesystem::path& AuthorityFile() const;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

}  // namespace plume
