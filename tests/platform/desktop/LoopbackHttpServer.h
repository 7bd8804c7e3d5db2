/*
 * The constructor binds a socket and starts a thread that takes one client at a time: accept,
 * count, read the request, then reply or hold. The test's thread meanwhile reads the port and the
 * count, and the destructor ends the loop through an atomic flag.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: answers every request with one fixed response, or
// holds the connection without answering (to exercise time-outs).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace pltest {

class LoopbackHttpServer {
public:
    /// `status` 0 never answers.
    LoopbackHttpServer(int status, std::string body) : status_(status), body_(std::move(body)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 has the system pick a free port, so several servers can run at once; getsockname
        // then reads back the number that url needs.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since the thread uses the listening socket at once.
        thread_ = std::thread([this] { serve(); });
    }
    // The join comes before the close because the thread polls and accepts on the listener until
    // it sees the flag.
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string url(const std::string& path = "/remote.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit bounds how long an idle server takes to notice the flag.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            // Counts accepted connections, even one whose request never arrives in full.
            ++requests_;
            readRequest(client);
            if (status_ != 0) {
                const std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                                          " X\r\nContent-Type: application/json\r\n"
                                          "Content-Length: " +
                                          std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
                ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            } else {
                while (!stop_) ::usleep(10000);  // hold the line until the client gives up or we stop
            }
            ::close(client);
        }
    }
    // Reads up to the blank line that ends the headers and waits for no body. It gives up after a
    // second of silence, a close or an error, and serve then goes on as if the request had been
    // read.
    static void readRequest(int client) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
    }

    int status_;
    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace pltest
