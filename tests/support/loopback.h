#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

// Servers on this machine's loopback address, made by each test for itself.

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace httplib {
class Server;
}

namespace plume {
class LoopbackIdentity;
}

namespace plume::test {

/// A certificate authority of the test's own, made as the desktop host makes its own, and a
/// certificate that it signed for 127.0.0.1. Nothing trusts it but the requests that name its file.
class PrivateAuthority {
public:
    /// Writes the authority's certificate into `folder`.
    explicit PrivateAuthority(const std::filesystem::path& folder);
    PrivateAuthority(const PrivateAuthority&) = delete;
    PrivateAuthority& operator=(const PrivateAuthority&) = delete;
    ~PrivateAuthority();

    const std::filesystem::path& CertificateFile() const { return m_file; }
    X509* ServerCertificate() const;
    EVP_PKEY* ServerKey() const;

private:
    std::unique_ptr<LoopbackIdentity> m_identity;
    std::filesystem::path m_file;
};

/// An HTTP server on a free port of 127.0.0.1, serving on a thread of its own from the moment
/// it exists. Routes are set through `Routes()` before the first request.
class LoopbackServer {
public:
    /// Plain HTTP.
    LoopbackServer();
    /// HTTPS with the authority's server certificate.
    explicit LoopbackServer(const PrivateAuthority& authority);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    httplib::Server& Routes() { return *m_server; }
    /// "http://127.0.0.1:PORT" + path, or "https://" for a secure one.
    std::string Url(const std::string& path) const;

private:
    void Serve();

    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::thread m_thread;
};

/// A port that takes connections and never says a word: the kernel accepts them on its behalf.
class SilentPort {
public:
    SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    ~SilentPort();

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

/// A port of 127.0.0.1 where, a moment ago, nothing listened.
int ClosedPort();

}  // namespace plume::test
