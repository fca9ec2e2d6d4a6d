<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>quill::FeedGroup</name>
    <message>
        <source>라벨 방향</source>
        <translation>Label Direction</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>바로 (폭이 헤드 방향)</source>
        <translation>Upright (width across the print head)</translation>
    </message>
    <message>
        <source>90° 돌림 (폭이 급지 방향)</source>
        <translation>Turned 90° (width along the feed)</translation>
    </message>
</context>
<context>
    <name>quill::FieldTypeText</name>
    <message>
        <source>문자열</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>quill::PdfExportDialog</name>
    <message>
        <source>PDF로 저장</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>quill::PdfOutput</name>
    <message>
        <source>파일을 쓰는 중 오류가 났습니다: %1</source>
        <translation>An error occurred while writing the file: %1</translation>
    </message>
    <message>
        <source>인쇄할 라벨이 없어 PDF 파일을 만들지 않았습니다.
%1</source>
        <translation>There is no label to print, so no PDF file was made.
%1</translation>
    </message>
    <message>
        <source>PDF 파일을 열 프로그램을 찾지 못해 열지 못했습니다.
파일은 저장되어 있습니다:
%1</source>
        <translation>No program was found to open the PDF file.
The file is saved:
%1</translation>
    </message>
</context>
<context>
    <name>quill::PrintCommand</name>
    <message>
        <source>인쇄할 라벨이 없어 아무것도 인쇄하지 않았습니다. 인쇄 범위를 확인 하십시오.</source>
        <translation>There is no label to print, so nothing was printed. Check the print range.</translation>
    </message>
</context>
<context>
    <name>quill::PrintServices</name>
    <message>
        <source>PDF로 저장</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>quill::PrinterGroup</name>
    <message>
        <source>프린터</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>여백수정</source>
        <translation>Edit Offset</translation>
    </message>
    <message>
        <source>PDF 파일</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>PDF 파일로 저장</source>
        <translation>Save to a PDF file</translation>
    </message>
    <message>
        <source>PDF 문서</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>아래의 파일 이름</source>
        <translation>The file name below</translation>
    </message>
</context>
<context>
    <name>quill::StandardDBAdminDialogs</name>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
</context>
<context>
    <name>quill::TDBAdminFrm</name>
    <message>
        <source>데이터 목록|*.mdb;*.accdb;*.xls;*.xlsx;*.ods;*.db;*.dbf;*.txt;*.csv;*.sqlite;*.db3|Access|*.mdb;*.accdb|Excel|*.xls;*.xlsx|OpenDocument|*.ods|Paradox|*.db|dBase|*.dbf|텍스트|*.txt;*.csv|SQLite|*.sqlite;*.db3</source>
        <translation>Data Lists|*.mdb;*.accdb;*.xls;*.xlsx;*.ods;*.db;*.dbf;*.txt;*.csv;*.sqlite;*.db3|Access|*.mdb;*.accdb|Excel|*.xls;*.xlsx|OpenDocument|*.ods|Paradox|*.db|dBase|*.dbf|Text|*.txt;*.csv|SQLite|*.sqlite;*.db3</translation>
    </message>
    <message>
        <source>목록을 저장하지 못했습니다.
</source>
        <translation>The list could not be saved.
</translation>
    </message>
    <message numerus="yes">
        <source>목록의 레코드 %n개를 저장했습니다.
%1</source>
        <translation>
            <numerusform>Saved %n record of the list.
%1</numerusform>
            <numerusform>Saved %n records of the list.
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>삭제할 수 없음</source>
        <translation>Cannot Delete</translation>
    </message>
    <message>
        <source>엑셀 파일에서는 데이터를 삭제할 수 없습니다.</source>
        <translation>Records cannot be deleted from an Excel file.</translation>
    </message>
    <message>
        <source>데이터 삭제</source>
        <translation>Delete Records</translation>
    </message>
    <message>
        <source>선택한 데이터를 삭제하시겠습니까?</source>
        <translation>Delete the selected records?</translation>
    </message>
    <message>
        <source>목록 열기</source>
        <translation>Open List</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>데이터베이스 서버</source>
        <translation>Database Server</translation>
    </message>
    <message>
        <source>엑셀파일로 저장하기</source>
        <translation>Save as Excel File</translation>
    </message>
    <message>
        <source>엑셀로 저장</source>
        <translation>Save as Excel</translation>
    </message>
    <message>
        <source>끝내기</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Add Record</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Edit Record</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>전체선택</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>데이터 검색</source>
        <translation>Find Data</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>필드추가</source>
        <translation>Add Field</translation>
    </message>
    <message>
        <source>필드수정</source>
        <translation>Modify Field</translation>
    </message>
    <message>
        <source>처음데이터</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>이전데이터</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>다음데이터</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>마지막데이터</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>우편번호 찾기</source>
        <translation>Find Postal Code</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>우편번호 바코드 지정</source>
        <translation>Assign Postal Barcode</translation>
    </message>
    <message>
        <source>우편바코드</source>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>1,2차원 바코드 지정</source>
        <translation>Assign 1D/2D Barcode</translation>
    </message>
    <message>
        <source>1,2차원 바코드</source>
        <translation>1D/2D Barcode</translation>
    </message>
    <message>
        <source>물류(EAN14) 바코드 지정</source>
        <translation>Assign Logistics (EAN-14) Barcode</translation>
    </message>
    <message>
        <source>물류(EAN14)바코드</source>
        <translation>EAN-14 Barcode</translation>
    </message>
    <message>
        <source>인쇄범위 설정</source>
        <translation>Set Print Range</translation>
    </message>
    <message>
        <source>라벨로 자료보내기</source>
        <translation>Send Data to Labels</translation>
    </message>
    <message>
        <source>자료보내기</source>
        <translation>Send Data</translation>
    </message>
    <message>
        <source>데이터 목록 도움말</source>
        <translation>Data List Help</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>자료(&amp;D)</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>도구(&amp;B)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>라벨(&amp;L)</source>
        <translation>&amp;Label</translation>
    </message>
    <message>
        <source>도움말(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>데이터 목록 관리</source>
        <translation>Data List Manager</translation>
    </message>
    <message>
        <source>데이터를 선택할 때 Ctrl(낱개) 또는 Shift(영역)키를 이용하면 편리합니다.</source>
        <translation>Hold Ctrl (single records) or Shift (a range) to select several records.</translation>
    </message>
    <message>
        <source>목록을 열 수 없습니다.
</source>
        <translation>The list cannot be opened.
</translation>
    </message>
    <message>
        <source>목록을 파일에 저장하지 못했습니다. 바뀐 내용은 화면에만 남아 있습니다.
</source>
        <translation>The list could not be saved to its file. The changes are only on the screen.
</translation>
    </message>
    <message>
        <source>목록을 연 뒤에 다른 프로그램이 이 파일을 바꿨습니다.
[예] 파일을 다시 읽습니다. 이 창에서 바꾼 내용은 버립니다.
[아니요] 바꾼 내용을 지금 파일에 씁니다.
[저장] 바꾼 목록을 다른 파일에 저장합니다.
[취소] 아무것도 하지 않습니다.</source>
        <translation>Another program changed this file after the list was opened.
[Yes] Read the file again, dropping the changes made in this window.
[No] Write the changes to the file now.
[Save] Save the changed list to another file.
[Cancel] Do nothing.</translation>
    </message>
    <message>
        <source>목록을 다시 읽지 못했습니다.
</source>
        <translation>The list could not be read again.
</translation>
    </message>
    <message>
        <source>입력한 값이 이 필드에 맞지 않습니다.</source>
        <translation>The value entered does not fit this field.</translation>
    </message>
    <message>
        <source>읽기 전용: %1</source>
        <translation>Read-only: %1</translation>
    </message>
    <message>
        <source>현재 위치 :</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>번째 자료</source>
        <translation>of the list</translation>
    </message>
    <message>
        <source>검색 :</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>찾을 필드</source>
        <translation>Field to search</translation>
    </message>
    <message>
        <source>찾을 문자 (Enter: 검색, Esc: 검색 해제)</source>
        <translation>Text to find (Enter: find, Esc: clear the search)</translation>
    </message>
    <message>
        <source>현재 자료의 순서 / 찾은 자료 수</source>
        <translation>Current match / records found</translation>
    </message>
    <message>
        <source>제목을 누르면 그 필드로 정렬합니다 (다시 누르면 내림차순)</source>
        <translation>Click a heading to sort by that field (click again for descending order)</translation>
    </message>
</context>
<context>
    <name>quill::TDBSearchFrm</name>
    <message>
        <source>데이터 검색</source>
        <translation>Find Data</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>필드 : </source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>찾을 문자 : </source>
        <translation>Find what:</translation>
    </message>
    <message>
        <source>찾을 문자를 입력 하십시오.</source>
        <translation>Enter the text to find.</translation>
    </message>
</context>
<context>
    <name>quill::TDBSortFrm</name>
    <message>
        <source>데이터 정렬</source>
        <translation>Sort Data</translation>
    </message>
    <message>
        <source>정렬 순서</source>
        <translation>Sort Order</translation>
    </message>
    <message>
        <source>오름차순</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>내림차순</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>필드 : </source>
        <translation>Field:</translation>
    </message>
</context>
<context>
    <name>quill::TFieldADDFrm</name>
    <message>
        <source>필드추가</source>
        <translation>Add Field</translation>
    </message>
    <message>
        <source>필드목록</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>필드 수정</source>
        <translation>Modify Field</translation>
    </message>
    <message>
        <source>필드 추가</source>
        <translation>Add Field</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>필드이름 : </source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>필드타입 : </source>
        <translation>Field type:</translation>
    </message>
    <message>
        <source>필드크기 : </source>
        <translation>Field size:</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quill::TMakeBarcodeFrm</name>
    <message>
        <source>바코드 만들기</source>
        <translation>Make Barcodes</translation>
    </message>
    <message>
        <source>바코드 종류</source>
        <translation>Symbology</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>1차원 바코드</source>
        <translation>Linear Barcode</translation>
    </message>
    <message>
        <source>2차원 바코드</source>
        <translation>2D Barcode</translation>
    </message>
    <message>
        <source>우편번호 바코드</source>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>물류(EAN14) 바코드</source>
        <translation>Logistics (EAN-14) Barcode</translation>
    </message>
    <message>
        <source>EAN14 설정</source>
        <translation>EAN-14 Settings</translation>
    </message>
    <message>
        <source>물류식별코드 : </source>
        <translation>Logistics indicator:</translation>
    </message>
    <message>
        <source>수량필드 : </source>
        <translation>Quantity field:</translation>
    </message>
</context>
<context>
    <name>quill::TMakeDBFrm</name>
    <message>
        <source>필드이름</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <source>필드정의</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>새테이블 만들기</source>
        <translation>New Table</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>All</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>필드</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>사용자 정의 필드</source>
        <translation>Custom Fields</translation>
    </message>
    <message>
        <source>필드이름 : </source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>필드타입 : </source>
        <translation>Field type:</translation>
    </message>
    <message>
        <source>필드크기 : </source>
        <translation>Field size:</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>quill::TMakeLabelFrm</name>
    <message>
        <source>라벨보내기</source>
        <translation>Send to Labels</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>All</translation>
    </message>
    <message>
        <source>존칭추가</source>
        <translation>Add Honorific</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>필드명</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>보낼필드명</source>
        <translation>Fields to Send</translation>
    </message>
    <message>
        <source>%1 필드의 값 뒤에 존칭 &quot;%2&quot;이(가) 붙습니다.</source>
        <translation>The honorific &quot;%2&quot; follows the value of the field %1.</translation>
    </message>
</context>
<context>
    <name>quill::TPrintFrm</name>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>인쇄 위치 보정</source>
        <translation>Printer Offset</translation>
    </message>
    <message>
        <source>왼쪽 여백 :</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>위쪽 여백 : </source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>첫 장 미리보기</source>
        <translation>First Sheet Preview</translation>
    </message>
    <message>
        <source>인쇄범위</source>
        <translation>Print Range</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>시작위치</source>
        <translation>From cell</translation>
    </message>
    <message>
        <source>일부분</source>
        <translation>Part, from cell</translation>
    </message>
    <message>
        <source>부터</source>
        <comment>after the start cell</comment>
        <translation>onward</translation>
    </message>
    <message>
        <source>부터</source>
        <comment>between first cell and count</comment>
        <translation>for</translation>
    </message>
    <message>
        <source>개</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>현재 작업중인 라벨을 설정한 영역에 모두 인쇄</source>
        <translation>Print the current label in every cell of the range</translation>
    </message>
    <message>
        <source>인쇄매수</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>용지</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>라벨</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>매</source>
        <translation>sheets</translation>
    </message>
    <message>
        <source>수량 필드 :</source>
        <translation>Quantity field:</translation>
    </message>
    <message>
        <source>자료마다 이 필드의 값만큼 라벨을 인쇄합니다.</source>
        <translation>Prints as many labels of each record as this field&apos;s value.</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>칼선 인쇄</source>
        <translation>Print Cut Lines</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>(사용 안 함)</source>
        <translation>(None)</translation>
    </message>
    <message>
        <source>%1번째 장부터 인쇄</source>
        <translation>Print from sheet %1</translation>
    </message>
</context>
<context>
    <name>quill::TPrintRangeFrm</name>
    <message>
        <source>인쇄범위 설정</source>
        <translation>Set Print Range</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>시작 위치 : </source>
        <translation>First record:</translation>
    </message>
    <message>
        <source>끝 위치 : </source>
        <translation>Last record:</translation>
    </message>
</context>
<context>
    <name>quill::TZR_DBUpdateFrm</name>
    <message>
        <source>우편번호를 찾을 수 없습니다.</source>
        <translation>The postal code was not found.</translation>
    </message>
    <message>
        <source>전체 %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>자료입력(수정)</source>
        <translation>Enter or Edit Records</translation>
    </message>
    <message>
        <source>개인 정보 필드</source>
        <translation>Address Fields</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>주  소  1</source>
        <translation>Address 1</translation>
    </message>
    <message>
        <source>주  소   2</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>주소1에는 동만 입력 한후 찾기를 누르십시오.  </source>
        <translation>Type only the neighborhood in Address 1, then press Find.</translation>
    </message>
    <message>
        <source>그외 나머지 주소는 주소 2에 입력해 주십시오.</source>
        <translation>Type the rest of the address in Address 2.</translation>
    </message>
    <message>
        <source>사용자 정의 필드</source>
        <translation>Custom Fields</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>quill::TZR_LabelPreviewForm</name>
    <message>
        <source>다음(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>이전(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>확대/축소(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>인쇄(&amp;T)</source>
        <translation>Prin&amp;t</translation>
    </message>
    <message>
        <source>PDF로 저장</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source> 미리 보기: %1 페이지 중 %2 페이지</source>
        <translation> Preview: page %2 of %1</translation>
    </message>
</context>
<context>
    <name>quill::TZR_OpenTableDialog</name>
    <message>
        <source>목록 열기</source>
        <translation>Open List</translation>
    </message>
</context>
<context>
    <name>quill::TZR_OpenTableNameFrm</name>
    <message>
        <source>테이블 목록 </source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>테이블 목록</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>quill::TZR_SaveTableDialog</name>
    <message>
        <source>파일저장</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>같은 파일이 존재합니다. 덮어 쓰겠습니까?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
</context>
<context>
    <name>quill::TZR_SaveTableNameFrm</name>
    <message>
        <source>목록 만들기</source>
        <translation>New List</translation>
    </message>
    <message>
        <source>등록된 목록 이름</source>
        <translation>Lists in the File</translation>
    </message>
    <message>
        <source>추가할 테이블 이름</source>
        <translation>Name of the New Table</translation>
    </message>
    <message>
        <source>추가하기</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TZR_ServerListFrm</name>
    <message>
        <source>데이터베이스 서버</source>
        <translation>Database Server</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>데이터베이스</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>테이블</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>뷰</source>
        <translation>View</translation>
    </message>
    <message>
        <source>질의</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>목록 가져오기</source>
        <translation>Fetch List</translation>
    </message>
    <message>
        <source>바뀐 값을 서버 테이블에 저장 (기본 키가 있는 테이블)</source>
        <translation>Save changed values to the server table (tables with a primary key)</translation>
    </message>
    <message>
        <source>암호는 문서에 저장되지 않고 데스크톱 키링에 보관됩니다. 키링이 없으면 프로그램을 시작할 때마다 처음 열 때 묻습니다.</source>
        <translation>The password is not saved in the document; the desktop keyring keeps it. Without a keyring, it is asked for at the first opening after each start of the program.</translation>
    </message>
    <message>
        <source>암호는 문서에 저장되지 않습니다. 프로그램을 시작할 때마다 처음 열 때 묻습니다.</source>
        <translation>The password is not saved in the document. It is asked for at the first opening after each start of the program.</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>서버</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>사용자</source>
        <translation>User</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>데이터 원본(DSN)</source>
        <translation>Data source (DSN)</translation>
    </message>
    <message numerus="yes">
        <source>테이블과 뷰 %n개</source>
        <translation>
            <numerusform>%n table or view</numerusform>
            <numerusform>%n tables and views</numerusform>
        </translation>
    </message>
    <message>
        <source>데이터베이스 암호</source>
        <translation>Database Password</translation>
    </message>
    <message>
        <source>%1 에 사용자 %2 (으)로 접속할 암호:</source>
        <translation>Password of the user %2 on %1:</translation>
    </message>
</context>
<context>
    <name>quill::TZR_TextListOptionsFrm</name>
    <message>
        <source>쉼표</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>세미콜론</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>탭</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>세로 막대</source>
        <translation>Vertical bar</translation>
    </message>
    <message>
        <source>텍스트 목록 읽기</source>
        <translation>Read Text List</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Windows-1252(서유럽)</source>
        <translation>Windows-1252 (Western European)</translation>
    </message>
    <message>
        <source>조합형(Johab)</source>
        <translation>Johab (Korean)</translation>
    </message>
    <message>
        <source>자동 (%1)</source>
        <translation>Automatic (%1)</translation>
    </message>
    <message>
        <source>인코딩</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>구분 문자</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TapeLengthGroup</name>
    <message>
        <source>라벨 길이</source>
        <translation>Label Length</translation>
    </message>
    <message>
        <source>길이 지정</source>
        <translation>Set Length</translation>
    </message>
    <message>
        <source>내용에 맞춤</source>
        <translation>Fit to Contents</translation>
    </message>
    <message>
        <source>용지 길이 (%1 mm)</source>
        <translation>Paper Length (%1 mm)</translation>
    </message>
</context>
</TS>
