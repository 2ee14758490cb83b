#include "support/loopback.h"

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "host/loopback_identity.h"

namespace plume::test {

namespace {

void Check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("could not ") + what);
}

// The zeroed address leaves the port at 0, so the kernel picks a free one and getsockname reads
// back which. The caller owns the descriptor and must close it.
int BoundSocket(int& port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    Check(descriptor >= 0, "open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Check(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
          "bind a socket");
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return descriptor;
}

}  // namespace

PrivateAuthority::PrivateAuthority(const std::filesystem::path& folder)
    : m_identity(std::make_unique<LoopbackIdentity>()), m_file(folder / "authority.pem") {
    WriteWholeFile(m_file, m_identity->AuthorityPem());
}

PrivateAuthority::~PrivateAuthority() = default;

X509* PrivateAuthority::ServerCertificate() const {
    return m_identity->ServerCertificate();
}

EVP_PKEY* PrivateAuthority::ServerKey() const {
    return m_identity->ServerKey();
}

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()), m_scheme("http") {
    Serve();
}

LoopbackServer::LoopbackServer(const PrivateAuthority& authority)
    : m_server(std::make_unique<httplib::SSLServer>(authority.ServerCertificate(),
                                                    authority.ServerKey())),
      m_scheme("https") {
    Check(m_server->is_valid(), "set up the secure server");
    Serve();
}

void LoopbackServer::Serve() {
    // A proxy that the machine names must not stand between a test and its own server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // Bound before the thread starts, so the port is known and Url is right by the time the
    // constructor returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    Check(m_port > 0, "bind the server");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Stopping works only once the loop runs.
    while (!m_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This makes listen_after_bind return; without it the join would wait forever.
    m_server->stop();
    m_thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
}

SilentPort::SilentPort() {
    m_socket = BoundSocket(m_port);
    Check(listen(m_socket, 16) == 0, "listen");
}

SilentPort::~SilentPort() {
    close(m_socket);
}

int ClosedPort() {
    int port = 0;
    // The socket never listened, so a connection to this port is refused at once instead of being
    // left waiting.
    close(BoundSocket(port));
    return port;
}

}  // namespace plume::test
