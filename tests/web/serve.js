// A static server for the page on 127.0.0.1: build-web/ at the top and, for the browser tests,
// the automation scripts of tests/app/ under /tests/app/. Run: node serve.js PAGE_DIR PORT
// (port 0 picks a free one; the chosen address is printed as "serving http://...").
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.conf': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
};

// The file a request path names inside one of the served folders, or null.
function resolve(roots, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.split('/').includes('..')) return null;
  for (const [prefix, dir] of roots) {
    if (!decoded.startsWith(prefix)) continue;
    let rest = decoded.slice(prefix.length) || 'index.html';
    if (rest.endsWith('/')) rest += 'index.html';
    const file = path.join(dir, rest);
    if (file.startsWith(dir + path.sep) && fs.existsSync(file) && fs.statSync(file).isFile()) return file;
  }
  return null;
}

function start(pageDir, port, { withScripts = true } = {}) {
  const roots = [];
  if (withScripts) roots.push(['/tests/app/', path.resolve(__dirname, '..', 'app')]);
  roots.push(['/', path.resolve(pageDir)]);
  const server = http.createServer((request, response) => {
    const file = resolve(roots, request.url);
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

module.exports = { start };

if (require.main === module) {
  const [pageDir, port] = process.argv.slice(2);
  start(pageDir, Number(port || 8080), { withScripts: false }).then((server) => {
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
  });
}
