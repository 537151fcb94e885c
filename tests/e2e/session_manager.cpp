// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small session manager of the X tests' own, on the X session management library (libSM over
// libICE), as a desktop runs one: programs started with its address in SESSION_MANAGER register
// with it, and each line "logout" on its standard input starts the end of the session, as a
// logout does. Every client is asked to save itself before the session ends, and may talk to the
// player first; when a client cancels, the session goes on, and when every client is done, they
// are told to go. What happens is written to the standard output, one line each:
//   listening <address>        the address to give the clients in SESSION_MANAGER
//   registered                 a client has registered
//   interact                   a client has asked to talk to the player, and is let
//   interact-done cancel=0|1   it is done talking, and whether it cancels the logout
//   shutdown-cancelled         the logout is cancelled, and the clients are told so
//   save-done success=0|1      a client has saved itself, or failed to
//   die                        every client is done: the session ends, and the clients must go
//   closed                     a client has closed its connection
// The end of the standard input, SIGTERM or SIGINT ends the session manager, which takes its
// sockets away as it goes.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Client {
  SmsConn connection = nullptr;
  IceConn ice = nullptr;
  bool saving = false;
};

std::vector<Client> clients;
// Every connection taken, a client's or one that has not yet said what it is.
std::vector<IceConn> connections;
// Whether the logout under way was cancelled by a client.
bool cancelled = false;

void Tell(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

Client* Of(SmsConn connection) {
  for (Client& client : clients) {
    if (client.connection == connection) {
      return &client;
    }
  }
  return nullptr;
}

Status RegisterClient(SmsConn connection, SmPointer, char* previousId) {
  std::free(previousId);
  char* id = SmsGenerateClientID(connection);
  const Status replied = SmsRegisterClientReply(connection, id);
  std::free(id);
  Tell("registered");
  return replied;
}

void InteractRequest(SmsConn connection, SmPointer, int) {
  Tell("interact");
  SmsInteract(connection);
}

void InteractDone(SmsConn connection, SmPointer, Bool cancelShutdown) {
  Tell(cancelShutdown ? "interact-done cancel=1" : "interact-done cancel=0");
  if (cancelShutdown && !cancelled) {
    cancelled = true;
    for (const Client& client : clients) {
      SmsShutdownCancelled(client.connection);
    }
    Tell("shutdown-cancelled");
  }
  (void)connection;
}

// Once every client has saved itself, a logout that no client cancelled ends the session.
void SaveYourselfDone(SmsConn connection, SmPointer, Bool success) {
  Tell(success ? "save-done success=1" : "save-done success=0");
  if (Client* client = Of(connection)) {
    client->saving = false;
  }
  for (const Client& client : clients) {
    if (client.saving) {
      return;
    }
  }
  if (!cancelled) {
    for (const Client& client : clients) {
      SmsDie(client.connection);
    }
    Tell("die");
  }
}

void SaveYourselfPhase2Request(SmsConn connection, SmPointer) {
  SmsSaveYourselfPhase2(connection);
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void Drop(IceConn ice) {
  for (auto at = connections.begin(); at != connections.end(); ++at) {
    if (*at == ice) {
      connections.erase(at);
      IceSetShutdownNegotiation(ice, False);
      IceCloseConnection(ice);
      return;
    }
  }
}

void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  for (auto at = clients.begin(); at != clients.end(); ++at) {
    if (at->connection == connection) {
      IceConn ice = at->ice;
      clients.erase(at);
      SmsCleanUp(connection);
      Drop(ice);
      break;
    }
  }
  Tell("closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) {
    SmFreeProperty(properties[i]);
  }
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) {
    std::free(names[i]);
  }
  std::free(names);
}

void GetProperties(SmsConn connection, SmPointer) {
  SmsReturnProperties(connection, 0, nullptr);
}

Status NewClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                 char**) {
  std::memset(callbacks, 0, sizeof *callbacks);
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  clients.push_back({connection, SmsGetIceConnection(connection)});
  return 1;
}

// Only programs of this machine's test reach the session manager; none is asked to prove itself.
Bool AnyHost(char*) {
  return True;
}

// A logout: each client saves itself before the session ends, and may talk to the player first.
void Logout() {
  cancelled = false;
  for (Client& client : clients) {
    client.saving = true;
    SmsSaveYourself(client.connection, SmSaveBoth, True, SmInteractStyleAny, False);
  }
}

// Takes a new connection and completes the connection's setup.
void Accept(IceListenObj listening) {
  IceAcceptStatus accepted{};
  IceConn ice = IceAcceptConnection(listening, &accepted);
  if (!ice) {
    return;
  }
  while (IceConnectionStatus(ice) == IceConnectPending) {
    if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
      IceCloseConnection(ice);
      return;
    }
  }
  if (IceConnectionStatus(ice) != IceConnectAccepted) {
    IceCloseConnection(ice);
    return;
  }
  connections.push_back(ice);
}

// The client of a connection that ended, if it was one's.
SmsConn ClientOf(IceConn ice) {
  for (const Client& client : clients) {
    if (client.ice == ice) {
      return client.connection;
    }
  }
  return nullptr;
}

}  // namespace

// A client that goes away without a word, as one killed does, is let go; the session goes on.
void ClientGone(IceConn) {}

volatile sig_atomic_t ending = 0;
void End(int) {
  ending = 1;
}

// The sockets that the way in left in the file system, named in its address as
// <transport>/<host>:<path>; an abstract one (a path that begins with @) leaves none.
void TakeAwaySockets(int count, IceListenObj* listening) {
  for (int i = 0; i < count; ++i) {
    char* address = IceGetListenConnectionString(listening[i]);
    const std::string way = address ? address : "";
    std::free(address);
    const std::size_t colon = way.find(':');
    const bool local = way.rfind("unix/", 0) == 0 || way.rfind("local/", 0) == 0;
    if (local && colon != std::string::npos && way.compare(colon + 1, 1, "@") != 0) {
      ::unlink(way.c_str() + colon + 1);
    }
  }
}

int main() {
  IceSetIOErrorHandler(ClientGone);
  struct sigaction ends = {};
  ends.sa_handler = End;
  ::sigaction(SIGTERM, &ends, nullptr);
  ::sigaction(SIGINT, &ends, nullptr);
  char error[256] = {};
  if (!SmsInitialize("zelvo-test", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
    std::fprintf(stderr, "session manager: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listening = nullptr;
  if (!IceListenForConnections(&count, &listening, sizeof error, error) || count == 0) {
    std::fprintf(stderr, "session manager: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    IceSetHostBasedAuthProc(listening[i], AnyHost);
  }
  char* address = IceComposeNetworkIdList(count, listening);
  std::printf("listening %s\n", address);
  std::fflush(stdout);
  std::free(address);

  std::string line;
  while (ending == 0) {
    // The standard input, each way in, and each client's connection.
    std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
    for (int i = 0; i < count; ++i) {
      watched.push_back({IceGetListenConnectionNumber(listening[i]), POLLIN, 0});
    }
    const std::vector<IceConn> now = connections;
    for (IceConn ice : now) {
      watched.push_back({IceConnectionNumber(ice), POLLIN, 0});
    }
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      continue;
    }
    if (watched[0].revents != 0) {
      char byte = 0;
      if (::read(STDIN_FILENO, &byte, 1) != 1) {
        break;
      }
      if (byte != '\n') {
        line += byte;
      } else if (line == "logout") {
        Logout();
        line.clear();
      } else {
        line.clear();
      }
    }
    for (int i = 0; i < count; ++i) {
      if (watched[1 + i].revents != 0) {
        Accept(listening[i]);
      }
    }
    for (std::size_t k = 0; k < now.size(); ++k) {
      if (watched[1 + count + k].revents == 0 ||
          IceProcessMessages(now[k], nullptr, nullptr) != IceProcessMessagesIOError) {
        continue;
      }
      if (SmsConn client = ClientOf(now[k])) {
        CloseConnection(client, nullptr, 0, nullptr);
      } else {
        Drop(now[k]);
      }
    }
  }
  TakeAwaySockets(count, listening);
  IceFreeListenObjs(count, listening);
  return 0;
}
